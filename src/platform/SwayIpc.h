#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <optional>

// The i3 IPC protocol as sway speaks it on $SWAYSOCK: every message and reply is the magic
// "i3-ipc", the payload's length and the message type (32 bits each, native byte order), then
// the payload.
class SwayIpc {
public:
    enum Type : quint32 { RunCommand = 0, GetTree = 4 };
    struct Reply {
        quint32 type = 0;
        QByteArray payload;
    };

    static QByteArray message(Type type, const QByteArray& payload = {});
    // Takes the first whole reply off the front of what was read; none while it is incomplete.
    // `broken` is set when the bytes cannot be a reply (another protocol, an absurd length).
    static std::optional<Reply> takeReply(QByteArray& buffer, bool& broken);
    // The container id of the window of process `pid` titled `title` in a GET_TREE answer: the
    // title tells the meter from its own dialogs.
    static std::optional<qint64> findWindow(const QJsonDocument& tree, qint64 pid,
                                            const QString& title);
    // "[con_id=N] opacity X": only numbers made here, X in the C locale.
    static QByteArray opacityCommand(qint64 conId, double opacity);
    // Whether a RUN_COMMAND answer says that every command succeeded; else its first error.
    static bool commandSucceeded(const QByteArray& payload, QString* error = nullptr);
};
