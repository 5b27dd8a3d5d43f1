#pragma once

#include "shell/shell.h"
#include "shell/small_components.h"

// Tells whether the training server answers now, and owns the connection-lost popup. While the connection is
// down it probes again by itself, and turns the popup into a resume prompt once it is back.
class CheckConnectInterNet : public ShellComponent {
public:
    using ShellComponent::ShellComponent;

    // Probes the health-check address for at most ten seconds. A failure raises the popup.
    Task<bool> CheckConnection();

    // Raises the popup for a request that got no usable answer; its button shows once a probe succeeds.
    void reportLost();
    // Raises the popup with the server's own message, and its button at once.
    void reportRefused(const QString &message);

    bool isConnection = true;

    Blocker panel{scene, "panelConnect", Layer::Connection};
    Popup popUpAlert{panel, "popUpConnect", Layer::Connection};
    Text txtAlert{popUpAlert, "txtConnect"};
    Button btnExit{popUpAlert, "btnRetry"};

private:
    void update(float dt) override;
    void focusChanged() override { panel.hide(); }

    Task<bool> probe();
    Routine probeAgain();
    void raise(const QString &message);
    void offerButton(const Phrase &label);
    QString textlostConnect() const;
    QString textconnect() const;

    RotationLoading loading{scene, popUpAlert, "loadingConnect"};
    int unfinishedProbes = 0;
};
