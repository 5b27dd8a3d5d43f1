#pragma once

#include "engine/objects.h"

// A message with a button that closes it. AlertPopup.qml shows it.
class Alert {
public:
    explicit Alert(SceneObject &parent) : panelAlert(parent, "panelAlert", Layer::Alert) {
        btnClose.onTap([this] { panelAlert.hide(); });
    }

    void show(const QString &message) {
        txtAlert.setText(message);
        panelAlert.show();
        popUpAlert.open();
    }

    Blocker panelAlert;
    Popup popUpAlert{panelAlert, "popUpAlert", Layer::Alert};
    Text txtAlert{popUpAlert, "txtAlert"};
    Button btnClose{popUpAlert, "btnClose"};
};
