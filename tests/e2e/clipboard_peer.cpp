// A stand-in for one running copy of the window program, reduced to its clipboard commands, so that
// two processes can exchange a channel through the system clipboard.
//
//   clipboard_peer copy RX_RECORD TX_RECORD   copies channel 10 (TX_RECORD may be ""), prints "ready"
//                                             and keeps serving the clipboard until stdin closes
//   clipboard_peer paste CHANNEL              prints "available 0|1", pastes onto CHANNEL and prints
//                                             its receive and transmit records, one per line
//   clipboard_peer text                       prints the clipboard's plain text as it is
#include "model/document/Document.h"
#include "model/session/DocumentSession.h"
#include "ui/memory/ClipboardCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kSourceChannel = 10;
constexpr int kServeLimitMs = 60000;

int Copy(QApplication& app, const char* rx, const char* tx)
{
    larkspur::Document doc;
    doc.channels.SetRecord(kSourceChannel, larkspur::ChannelSide::Receive, rx);
    doc.channels.SetRecord(kSourceChannel, larkspur::ChannelSide::Transmit, tx);
    larkspur::DocumentSession session;
    session.Replace(doc);
    larkspur::ClipboardCommands commands(session);
    commands.copy(kSourceChannel);
    std::cout << "ready" << std::endl;

    // The clipboard's data lives in its owner: stay until the test has pasted and closes stdin.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char byte;
        if (read(STDIN_FILENO, &byte, 1) <= 0)
            app.quit();
    });
    QTimer::singleShot(kServeLimitMs, &app, &QApplication::quit);
    return app.exec();
}

int Paste(int channel)
{
    larkspur::DocumentSession session;
    const larkspur::Document& doc = session.document();
    larkspur::ClipboardCommands commands(session);
    const bool available = commands.pasteAvailable(channel);
    std::cout << "available " << (available ? 1 : 0) << '\n';
    commands.paste(channel);
    std::cout << doc.channels.Record(channel, larkspur::ChannelSide::Receive) << '\n'
              << doc.channels.Record(channel, larkspur::ChannelSide::Transmit) << std::endl;
    return 0;
}

int PrintText()
{
    std::cout << QGuiApplication::clipboard()->text().toStdString() << std::flush;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "copy" && argc == 4)
        return Copy(app, argv[2], argv[3]);
    if (mode == "paste" && argc == 3)
        return Paste(std::atoi(argv[2]));
    if (mode == "text" && argc == 2)
        return PrintText();
    std::cerr << "usage: clipboard_peer copy RX TX | paste CHANNEL | text\n";
    return 2;
}
