/*
 * Runs the edition's two screens. Categories fetches the category list, keeps it in the shell's
 * state and makes a button for each entry; tapping the edition's category fetches its level,
 * stores that in ClassQV::State and loads the level screen. ClassQV then reads the level through
 * its reference to the same state.
 */
#include "shell/categories.h"

#include "shell/catalogue_pictures.h"

namespace {

constexpr int editionCategoryId = 3;

Logo categoryLogo(const QString &code) {
    if (code == "tesvins") return {"shell/pictures/categories/tesvins", {u"Tesvin"}};
    if (code == "focus") return {"shell/pictures/categories/focus", {u"Focus", u"Odak", u"专注"}};
    if (code == "vision") return {"shell/pictures/categories/vision", {u"Vision", u"Görme", u"视觉"}};
    return {"shell/pictures/mark", {u"Category", u"Kategori", u"类别"}};
}

} // namespace

void Categories::start() {
    btnLogut.onTap(this, &Categories::actionLogout);
    run(categories());
}

Routine Categories::categories() {
    const Reply reply = co_await server.categoryList();
    const auto received = APIServer::readList<APIServer::Categories>(reply);
    if (!received) {
        qCWarning(shellLog) << reply.status;
        co_return;
    }
    // A list without the "tesvins" category leaves the menu empty and the "isQV" flag untouched.
    // btnExit reads that flag to choose the menu it returns to.
    if (std::ranges::count(received->data, QString("tesvins"), &APIServer::Categories::code) == 0) co_return;
    // Must come before Populate(), which reads the shared list and not the reply.
    listCategories = *received;
    preferences.setFlag("isQV", true);
    Populate();
}

void Categories::Populate() {
    for (int i = 0; i < std::ssize(listCategories.data); ++i) {
        const Logo logo = categoryLogo(listCategories.data[i].code);
        Button &button = list.add();
        button.setPicture(logo.picture);
        button.setLook("title", say(logo.title));
        // The button keeps an index, not the category, so the list must keep its order for as long
        // as the buttons can be tapped.
        button.onTap([this, i] { TaskOnClick(i); });
    }
}

void Categories::TaskOnClick(int i) {
    if (listCategories.data[i].id == editionCategoryId) getLevelTesvim();
}

void Categories::getLevelTesvim() {
    if (checkNetwork()) run(getLevelQVWeb());
}

Routine Categories::getLevelQVWeb() {
    qCDebug(shellLog) << server.editionLevelUrl();
    const Reply reply = co_await server.editionLevel();
    const auto level = APIServer::read<APIServer::dataLevelTesvims>(reply);
    if (!level) {
        qCWarning(shellLog) << reply.status << reply.body;
        co_return;
    }
    // Stored before the scene is loaded, because ClassQV::start() already reads it to label its
    // button.
    shell.state<ClassQV::State>().level = *level;
    engine.loadScene(scenes::editionLevel);
}

void ClassQV::start() {
    btnStart.setText(say(level.resume ? words::resume : words::start));
    btnStart.onTap(this, &ClassQV::actionStart);
    // As `exit` was built with a popup, this asks first; the popup's own button then leads to the
    // category menu.
    btnBack.onTap(&exit, &btnExit::actionBackQV);
}

void ClassQV::actionStart() {
    qCInfo(shellLog) << "level" << level.level << "course" << level.course << "order" << level.order << "score"
                     << level.score << "resume" << level.resume << "completed" << level.completed;
}
