#pragma once

#include "engine/component.h"
#include "engine/objects.h"

// The signed-in student's name and picture, on the menus.
class ProfileUser : public Component {
public:
    using Component::Component;

private:
    void start() override;
    Routine loadAvatar(QString urlAvatar);

    Text txtUsername{scene, "txtProfileName"};
    Picture imageProfile{scene, "imageProfile"};
};
