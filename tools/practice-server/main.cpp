/*
 * Reads the command line into practice::Options, starts a practice::Server with them and prints
 * its address and how to sign in. The options have to be complete before the server is built,
 * since it takes its own copy; a bad value ends the program with status 2. The server answers from
 * its own threads while the main thread waits in the event loop, and it lives until main returns.
 */
#include "tools/practice-server/server.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace {

[[noreturn]] void refuse(const QString &problem) {
    std::cerr << "practice-server: " << problem.toStdString() << '\n';
    std::exit(2);
}

// Both ends of the range are allowed. Text that is no whole number is refused like a number out of
// range, and as refuse does not return, the number is valid at the end.
int numberOf(const QCommandLineParser &parser, const QString &option, int least, int most) {
    bool isNumber = false;
    const int number = parser.value(option).toInt(&isNumber);
    if (!isNumber || number < least || number > most)
        refuse(QString("--%1 takes a number from %2 to %3").arg(option).arg(least).arg(most));
    return number;
}

} // namespace

int main(int argc, char **argv) {
    const QCoreApplication qt(argc, argv);
    practice::Options options;
    QStringList codes;
    for (const practice::Game &game : practice::allGames()) codes += game.codes;

    QCommandLineParser parser;
    parser.setApplicationDescription("A training server for trying cogtrain: on loopback, all in memory.");
    parser.addHelpOption();
    parser.addOptions({
        {"game", "The game to offer: " + codes.join(", ") + '.', "CODE", options.gameCode},
        {"lang", "The student's language: en, tr, zh or ar-sa.", "CODE", options.language},
        {"level", "The level at which the first course starts.", "N", "1"},
        {"session-time", "The length of a session.", "SECONDS"},
        {"password", "The students' password.", "TEXT", options.password},
        {"trainer-password", "The trainers' password.", "TEXT", options.trainerPassword},
        {"new-password", "Asks the student for a new password."},
        {"port", "The port; by default any free one.", "N", "0"},
    });
    // This ends the program itself for --help and for an option that it does not know.
    parser.process(qt);

    options.gameCode = parser.value("game");
    if (!codes.contains(options.gameCode)) refuse("the games are " + codes.join(", "));
    options.language = parser.value("lang");
    options.firstLevel = numberOf(parser, "level", 1, 9999);
    // Without the option it stays unset, and Training::games then gives the game's own session
    // time.
    if (parser.isSet("session-time")) options.sessionTime = numberOf(parser, "session-time", 0, 86400);
    options.password = parser.value("password");
    options.trainerPassword = parser.value("trainer-password");
    options.requestsNewPassword = parser.isSet("new-password");
    options.seed = QRandomGenerator::system()->generate();

    const practice::Server server(options, numberOf(parser, "port", 0, 65535));
    if (!server.isListening()) refuse("cannot listen on that port");

    // A password that the user chose is not shown.
    const auto shown = [&](const char *option) {
        return parser.isSet(option) ? "you gave" : '"' + parser.value(option).toStdString() + '"';
    };
    // std::endl flushes, so a program that reads this through a pipe gets the address before exec
    // blocks.
    std::cout << server.address().toStdString() << "\nSign in as \"student\" with the password "
              << shown("password") << "; a trainer as \"trainer\" with the password " << shown("trainer-password")
              << '.' << std::endl;
    return QCoreApplication::exec();
}
