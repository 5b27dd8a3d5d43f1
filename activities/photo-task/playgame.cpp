#include "activities/photo-task/playgame.h"

#include "activities/common/rated_activity.h"

namespace {

constexpr float submitDelay = 2;

constexpr Phrase optionTitle{.en = u"Please review the answer and submit.",
                             .tr = u"Lütfen cevabınız gözden geçirin ve onaylayın",
                             .zh = u"请检查答案并提交"};
constexpr std::array<Phrase, 3> optionTexts{{
    {.en = u"Completed independently.", .tr = u"Bağımsız olarak tamamlandı", .zh = u"独立完成"},
    {.en = u"Completed with slight assistance (about 10%).",
     .tr = u"Hafif bir yardımla tamamlandı (yaklaşık %10'luk bir yardım)",
     .zh = u"在轻微协助下完成(约10%)"},
    {.en = u"Completed with moderate assistance.",
     .tr = u"Orta düzeyde bir yardımla tamamlandı.",
     .zh = u"在中等的协助下完成"},
}};

} // namespace

GameEntry photoTaskEntry() {
    return makeEntry<Playgame>({"photo-task"}, 5, "activities/photo-task/PhotoTask.qml", &Playgame::State::Course);
}

void Playgame::start() {
    frameActivity(frame);
    btnStart.onTap(this, &Playgame::startGame);
    btnSkip.onTap(this, &Playgame::skipLogin);
    btnNextOption.onTap(this, &Playgame::nextPopUp);
    btnBackPopUpOtion.onTap(this, &Playgame::backPopUp);
    btnSubmit.onTap(this, &Playgame::actionSubmit);
    for (Button *closer : {&trainer.btnCloseTrainer, &btnClosePopUpCapture, &btnCloseOption})
        closer->onTap(this, &Playgame::actionClosePopUpCapture);
    session.onNextCourse([this] { actionNextCourse(); });
    session.onDone([this] { actionDone(); });

    btnStart.setText(say(words::start));
    btnSubmit.setText(say(words::submit));
    trainer.showLabels(game_lang);
    txtTitleOption.setText(say(optionTitle));
    for (int index = 0; index < std::ssize(txtOptions); ++index) {
        txtOptions[index].setText(say(optionTexts[index]));
        txtOptions[index].onTap([this, index] { chooseOption(index + 1); });
    }
    loading.imgLoading.hide();
    if (preferences.flag("start")) setUp();
}

void Playgame::setUp() {
    camera.DeleteFile();
    state.beginVisit();
    state.isComplete = false;
    preferences.setFlag("trainer", false);
    preferences.setFlag("start", false);
    chooseOption(1);
    clock.set(state.sessionTime);
    frame.txtTime.setText(clock.text().rightJustified(5, '0'));
    showPrompt();
    frame.Panel.hide(); // the student may begin before the first picture is there
}

// A level without an instruction, picture or sound is played too: the trainer rates what the student did.
void Playgame::showPrompt() {
    frame.showLevel(level().course, level().number);
    frame.txtInstruction.setText(level().instruction);
    stop(page);
    page = run(LoadImage(level().image));
}

void Playgame::enterNextLevel() {
    closeRating();
    showPrompt();
    download = run(downloadUrl(level().sound));
}

Routine Playgame::LoadImage(QString url) {
    qCDebug(gameLog) << url;
    // A level without a picture shows none; the previous level's would be a wrong prompt.
    if (url.isEmpty()) {
        image.setImage({});
        co_return;
    }
    frame.Panel.show();
    loading.imgLoading.show();
    const QImage picture = co_await engine.fetchImage(url);
    if (!picture.isNull()) image.setImage(picture);
    frame.Panel.hide();
    loading.imgLoading.hide();
}

Routine Playgame::downloadUrl(QString url) {
    qCDebug(gameLog) << url;
    const Clip prompt = co_await engine.fetchClip(url);
    if (game_lang == "en") audioSource.playOneShot(prompt);
}

void Playgame::startGame() {
    if (!std::exchange(hasBegun, true)) {
        isStart = true;
        download = run(downloadUrl(level().sound));
        popUpGO.play("popUpStart-go");
        btnStart.setText(say(words::submit));
        return;
    }
    // Whatever closes the rating also signs the trainer out, so it always begins with the sign-in.
    camera.showLivePicture();
    image.play("ImageAnimation");
    trainer.open();
}

void Playgame::trainerSignedIn() {
    preferences.setFlag("trainer", true);
    camera.showLivePicture();
    popUpOption.play("popupOption2_start");
}

void Playgame::skipLogin() {
    trainer.close();
    PopUpCapture.play("popUpCapture-start");
}

void Playgame::nextPopUp() {
    if (!preferences.flag("trainer") && spCaptureImage.isNull()) return frame.alert.show("Get photo");
    PopUpCapture.play("popUpCature-Back");
    popUpOption.play("popupOption2_start");
}

void Playgame::backPopUp() {
    popUpOption.play("popupOption2_Back");
    PopUpCapture.play("popUpCature-Again");
}

void Playgame::chooseOption(int index) {
    txtOptions.at(index - 1).setOn(true);
    preferences.set("option", QString::number(index));
}

// The photo and the chosen option stay.
void Playgame::closeRating() {
    isLevelOwed = false;
    preferences.setFlag("trainer", false);
    image.play("imageAnimation_Reset");
    trainer.close();
    PopUpCapture.play("popupCature-End");
    popUpOption.play("popupOption2_end");
}

void Playgame::actionClosePopUpCapture() {
    if (clock.isOver())
        submitSession();
    else
        closeRating();
}

void Playgame::update(float dt) {
    if (isStart) UpdateTimerUI(dt);
    if (!isSubmitLevel) return;
    timeloading += dt;
    if (timeloading > submitDelay) submitLevelWEB();
}

void Playgame::UpdateTimerUI(float dt) {
    clock.tick(dt);
    frame.txtTime.setText(clock.text());
    if (!clock.isOver()) return;
    isStart = false;
    if (!isLevelOwed) submitSession();
}

void Playgame::actionSubmit() {
    audioSource.stop();
    stop(download);
    isSubmitLevel = isLevelOwed = true;
    timeloading = 0;
    frame.loading.show();
}

void Playgame::submitLevelWEB() {
    isSubmitLevel = false;
    Form form;
    form.add("subgame_course_id", state.coursesId).add("course_level_id", level().id);
    if (!spCaptureImage.isNull())
        form.addFile("image", photo_task::encodePng(spCaptureImage), "newPhoto.jpg", "image/png");
    form.add("option", preferences.get("option"))
        .add("session_log_id", state.session_log_id)
        .add("new_session", state.newSession);
    results.postLevel<APIServer::dataChooceCourses>(form, std::bind_front(&Playgame::applyLevelReply, this),
                                                    alertOnFailure(frame));
}

void Playgame::applyLevelReply(APIServer::dataChooceCourses reply) {
    state.Course = std::move(reply);
    state.levelAccepted(state.Course.session_log_id);
    spCaptureImage = {};
    frame.loading.hide();
    if (state.Course.completed) state.isComplete = true;
    if (state.Course.completed || clock.isOver())
        submitSession();
    else
        enterNextLevel();
}

void Playgame::submitSession() {
    isStart = false;
    stop(download);
    closeRating();
    frame.alert.panelAlert.hide();
    session.open();
    results.postSession(state.sessionForm(level().id, state.Course.completed),
                        std::bind_front(&SessionPopup::showResult, &session));
}

void Playgame::actionNextCourse() {
    qCDebug(gameLog) << "click next course";
    if (!state.Course.next_course) return leaveActivity(engine);
    results.chooseCourse<APIServer::dataChooceCourses>(state.Course.next_course->id,
                                                       std::bind_front(&Playgame::NextClass, this));
}

// The course runs on the time that is left.
void Playgame::NextClass(APIServer::dataChooceCourses reply) {
    state.Course = std::move(reply);
    state.beginCourse();
    state.session_log_id = state.Course.session_log_id;
    spCaptureImage = {};
    isStart = true;
    session.close();
    enterNextLevel();
}

void Playgame::actionDone() {
    if (state.isComplete)
        frame.popUpEndClass.open();
    else
        leaveActivity(engine);
}
