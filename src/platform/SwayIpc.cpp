/*
 * Frames and parses messages for sway without doing any input or output: the caller owns the
 * socket and the buffer. message() builds a request, takeReply() cuts replies out of what has been
 * read, and the other functions make or interpret payloads. Nothing is kept between calls, so an
 * unfinished reply waits in the caller's buffer.
 */
#include "platform/SwayIpc.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const QByteArray kMagic = QByteArrayLiteral("i3-ipc");
// Magic, length and type: the length is at offset 6, the type at 10 and the payload from 14.
constexpr qsizetype kHeader = 6 + 4 + 4;
// A tree of many hundred windows is well below this; more means the stream is not sway's.
constexpr quint32 kMaxPayload = 64u << 20;

void appendNative(QByteArray& out, quint32 value) {
    char bytes[4];
    std::memcpy(bytes, &value, 4);
    out.append(bytes, 4);
}

// Copied rather than cast, because offsets 6 and 10 need not be aligned for a quint32.
quint32 readNative(const char* at) {
    quint32 value;
    std::memcpy(&value, at, 4);
    return value;
}

// Depth first, the node before its children; the first match wins. A node without a pid counts as
// -1 and so matches no real process.
std::optional<qint64> find(const QJsonObject& node, qint64 pid, const QString& title) {
    if (node.value(QLatin1String("pid")).toInteger(-1) == pid &&
        node.value(QLatin1String("name")).toString() == title &&
        node.value(QLatin1String("id")).isDouble())
        return node.value(QLatin1String("id")).toInteger();
    // sway lists tiled children and floating ones apart; a window can be in either.
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray())
            if (auto id = find(child.toObject(), pid, title))
                return id;
    return std::nullopt;
}

} // namespace

QByteArray SwayIpc::message(Type type, const QByteArray& payload) {
    QByteArray out = kMagic;
    appendNative(out, quint32(payload.size()));
    appendNative(out, type);
    return out + payload;
}

std::optional<SwayIpc::Reply> SwayIpc::takeReply(QByteArray& buffer, bool& broken) {
    const qsizetype known = std::min(buffer.size(), kMagic.size());
    // Compares only the bytes that have arrived: "i3-" may still become a reply, while "HT" is
    // refused at once.
    broken = buffer.left(known) != kMagic.left(known);
    if (broken || buffer.size() < kHeader)
        return std::nullopt;
    const quint32 length = readNative(buffer.constData() + 6);
    // Checked before waiting for the payload, or an absurd length would have the caller collect
    // bytes for a reply that never completes.
    broken = length > kMaxPayload;
    if (broken || buffer.size() < kHeader + qsizetype(length))
        return std::nullopt;
    Reply reply{readNative(buffer.constData() + 10), buffer.mid(kHeader, length)};
    // The buffer changes only here, when a reply is whole: one with 5 bytes of payload needs 19.
    // What follows it stays as the start of the next, so callers repeat until none is returned.
    buffer.remove(0, kHeader + length);
    return reply;
}

std::optional<qint64> SwayIpc::findWindow(const QJsonDocument& tree, qint64 pid,
                                          const QString& title) {
    return find(tree.object(), pid, title);
}

QByteArray SwayIpc::opacityCommand(qint64 conId, double opacity) {
    // sway takes 0 to 1; anything else (NaN too) would be refused or mean another thing.
    opacity = std::isnan(opacity) ? 1.0 : std::clamp(opacity, 0.0, 1.0);
    return "[con_id=" + QByteArray::number(conId) + "] opacity " +
           QByteArray::number(opacity, 'f', 2);
}

// The answer is an array with one result for each command. A payload that is not such an array
// parses to an empty one and counts as failure, as does a result without "success".
bool SwayIpc::commandSucceeded(const QByteArray& payload, QString* error) {
    const QJsonArray results = QJsonDocument::fromJson(payload).array();
    for (const QJsonValue& r : results)
        if (!r.toObject().value(QLatin1String("success")).toBool()) {
            if (error)
                *error = r.toObject().value(QLatin1String("error")).toString();
            return false;
        }
    if (results.isEmpty() && error)
        *error = QStringLiteral("no answer to the command");
    return !results.isEmpty();
}
