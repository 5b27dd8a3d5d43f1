/*
 * Works out right answers for orbit-board from the colours on screen and taps them. openType turns
 * a type code into a level number and records the code in playing, which decides the moves of
 * answerRight and pickArrow. startType also waits until the clock moves, as taps made before the
 * instruction has ended do not count. Boards that fade are answered from remembered.
 */
#pragma once

#include "tests/support/app_test.h"

// A student who plays orbit-board by what is on the screen, with or without a window.
template <class Base> class OrbitBoardPlayer : public Base {
public:
    // The round type of each of the practice server's levels.
    const QStringList types =
        QString("A B1 B2 C D1 D2 D2_shape D2_dot D3 D4 E F G1 G2 H J1 J2 K1 K2 K3").split(' ');

    void openType(const QString &code) {
        playing = code;
        // The order of types gives the level number: C has index 3, so it is level 4.
        this->options()->firstLevel = static_cast<int>(types.indexOf(code)) + 1;
        this->openGame("orbit-board");
    }

    void awaitInstruction() {
        const QString clock = this->text("txtTime");
        this->waitUntil([&] { return this->text("txtTime") != clock; }, 60, 0.05F);
    }

    void startType(const QString &code) {
        openType(code);
        this->tap("btnStart");
        awaitInstruction();
    }

    void runOutTheLevel() {
        this->waitUntil([&] { return this->text("txtTime") == "00:00"; }, 200, 0.25F);
        this->settle();
    }

    QString boardName() { return this->isShown("panelCircle") ? "panelCircle" : "grid"; }
    static QString item(const QString &grid, qsizetype index) { return grid + QString("[%1]").arg(index); }
    QString hue(const QString &name) { return this->object(name).look()["hue"].toString(); }

    // Empty for an item that is blank or gone.
    QStringList hues(const QString &grid) {
        QStringList list;
        // A blank item keeps its place in the list, so list indexes are board positions.
        for (int index = 0; index < this->template object<Grid>(grid).count(); ++index)
            list << (this->isShown(item(grid, index)) ? hue(item(grid, index)) : QString());
        return list;
    }

    void tapBoard(qsizetype position) { this->tap(item(boardName(), position)); }
    void tapMain() { this->tap("btnMainColor"); }

    // Looks at a board that is still to fade, and waits until it has.
    void memorise() {
        // A board that is already blank is answered from the earlier memory, less the positions
        // used.
        if (hues(boardName()).join("").isEmpty()) return;
        remembered = hues(boardName());
        // The board takes answers only after a second of fading, and 1.1 is just past that.
        this->wait(1.1F, 0.1F);
    }

    void answerRight() {
        if (playing[0] == 'K') memorise();
        const QStringList board = playing[0] == 'K' ? remembered : hues(boardName());
        const qsizetype first = std::ranges::find_if_not(board, &QString::isEmpty) - board.begin();
        const qsizetype target = board.indexOf(hue("btnMainColor"));

        switch (playing[0].toLatin1()) {
        case 'A':
        // Types A and B arm the target first and need no closing check, hence the return.
        case 'B': tapMain(); return tapBoard(target);
        case 'C':
            tapBoard(first);
            // A colour comes at least twice, so its first and last positions differ.
            tapBoard(board.lastIndexOf(board[first]));
            break;
        case 'D':
            tapBoard(first);
            // This tap locks the dot in; a candidate picked earlier would not count.
            tapMain();
            pickCandidate(board[first]);
            break;
        case 'E':
            pickCandidate(board[first]);
            tapBoard(first);
            break;
        case 'F':
        // The blank places count the items already found: with two blanks the third legend colour,
        // index 2, is next.
        case 'G': tapBoard(board.indexOf(hues("panelRecColor")[board.count(QString())])); break;
        case 'K':
            tapBoard(playing == "K1" ? first : target);
            // Cleared so that the next answer on this board takes another position.
            remembered[playing == "K1" ? first : target].clear();
            break;
        default: tapBoard(first); pickArrow(board[first]);
        }
        tapMain();
    }

    void pickCandidate(const QString &colour) {
        const QString panel = this->isShown("panelDot") ? "panelDot" : "panelColor";
        this->tap(item(panel, hues(panel).indexOf(colour)));
    }

    void pickArrow(const QString &colour) {
        // The colour's place in panelRec picks the arrow, and J2 swaps each pair: place 0 is Left
        // there and Right otherwise.
        const QStringList order = QString(playing == "J2" ? "Left Right Down Up" : "Right Left Up Down").split(' ');
        this->tap("btnArrow" + order[hues("panelRec").indexOf(colour)]);
    }

    QString playing;
    QStringList remembered;
};
