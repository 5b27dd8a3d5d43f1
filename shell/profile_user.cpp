/*
 * Shows the stored name and a default picture at once, then swaps in the student's own avatar if
 * it loads.
 */
#include "shell/profile_user.h"

#include "engine/log.h"

void ProfileUser::start() {
    txtUsername.setText(preferences.get("name"));
    imageProfile.setPicture("shell/pictures/avatar");
    run(loadAvatar(preferences.get("avatar")));
}

Routine ProfileUser::loadAvatar(QString urlAvatar) {
    qCDebug(shellLog) << urlAvatar;
    const QImage avatar = co_await engine.fetchImage(urlAvatar);
    if (!avatar.isNull()) imageProfile.setImage(avatar);
}
