/*
 * Makes a button for each square of a round type and repaints the buttons from a Round. build has
 * to come first: it adds them row by row, so a button's index is the one that indexOf computes.
 * show looks squares up by that index, and a tap reports it through tapped.
 */
#include "games/number/arithmetic/square_grid.h"

namespace arithmetic {

void SquareGrid::build(const APIServer::dataMM &round) {
    const RoundType type = typeOf(round);
    // Returns before the clear, so an unknown type leaves the earlier squares standing.
    if (type == RoundType::Unknown) return;

    content.clear();
    // A whole problem needs a wider square than a number.
    content.setLayout({.constraint = GridLayout::Constraint::Rows,
                       .count = static_cast<int>(round.squares.size()),
                       .cellSize = {type == RoundType::D ? 150.0 : 100.0, 100},
                       .spacing = {6, 6}});
    content.setLook("besideKeypad", type != RoundType::B);
    for (int x = 0; x < std::ssize(round.squares); ++x)
        for (int y = 0; y < std::ssize(round.squares[x]); ++y) {
            // Read before add(), so it is the new button's own index; the lambda keeps a copy.
            const int index = content.count();
            Button &button = content.add();
            button.setLook("row", x + 1);
            button.setLook("column", y + 1);
            button.onTap([this, index] { tapped(index); });
        }
}

void SquareGrid::show(const Round &round, std::optional<int> answered, bool isPlayed) {
    static const QMap<Ground, QString> grounds{{Ground::White, "white"},
                                               {Ground::Blue, "blue"},
                                               {Ground::Red, "red"},
                                               {Ground::Green, "green"},
                                               {Ground::Yellow, "yellow"}};
    for (int index = 0; index < content.count(); ++index) {
        const Square &square = round.squares()[index];
        Button &button = content.at(index);
        button.setText(square.text);
        button.setInteractable(isPlayed && square.canBeTapped());
        button.setLook("takesTaps", square.canBeTapped());
        button.setLook("ground", grounds[square.ground]);
        button.setLook("redInk", square.ink == Ink::Red);
        // An empty optional equals no index, so without an answer being typed no square is marked.
        button.setLook("answered", index == answered);
    }
}

} // namespace arithmetic
