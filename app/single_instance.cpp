// SPDX-License-Identifier: GPL-3.0-or-later
#include "single_instance.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "instance_message.h"

namespace brivelo::app {

namespace {

// The longest message there is; one byte more shows a message to be something else.
constexpr qsizetype kMaxMessageLength = kMaxInstanceMessageBytes;
// A peer that says nothing is not kept for ever.
constexpr int kPeerTimeoutMs = 2000;
constexpr int kRetryMs = 50;

std::string Text(const QString& text) {
    return text.toStdString();
}

[[noreturn]] void ThrowSystemError(const char* what, const QString& path, int error) {
    throw std::runtime_error(std::string(what) + " \"" + Text(path) +
                             "\": " + std::strerror(error));
}

// Anyone who could write to the directory could put a socket of their own in our place.
void CheckPrivate(const QString& directory) {
    const QFileInfo info(directory);
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (!info.isDir() || info.ownerId() != ::getuid() || (info.permissions() & others))
        throw std::runtime_error("Directory \"" + Text(directory) +
                                 "\" is not private to the user");
}

}  // namespace

SingleInstance::SingleInstance(const QString& directory, QObject* parent)
    : QObject(parent), directory_(directory) {}

SingleInstance::~SingleInstance() {
    // The server removes its socket file when it closes; the lock goes with the descriptor.
    if (server_) server_->close();
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString SingleInstance::DefaultDirectory() {
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty()) throw std::runtime_error("No runtime directory for the user");
    return directory;
}

QString SingleInstance::SocketPath() const {
    return directory_ + QStringLiteral("/brivelo.socket");
}

QString SingleInstance::LockPath() const {
    return directory_ + QStringLiteral("/brivelo.lock");
}

bool SingleInstance::Claim() {
    CheckPrivate(directory_);
    // A kernel lock, not a file's presence: it ends with the process however that ends.
    const QByteArray lockPath = QFile::encodeName(LockPath());
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) ThrowSystemError("Unable to open file", LockPath(), errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return false;
        ThrowSystemError("Unable to lock file", LockPath(), error);
    }
    lockFd_ = fd;

    // The lock is ours, so a socket left here belongs to an instance that has crashed.
    QLocalServer::removeServer(SocketPath());
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(SocketPath()))
        throw std::runtime_error("Unable to listen on \"" + Text(SocketPath()) +
                                 "\": " + Text(server_->errorString()));
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnections);
    return true;
}

void SingleInstance::ForwardActivationToken(const QString& token) {
    const std::string bytes = token.toStdString();
    token_ = IsActivationToken(bytes) ? bytes : std::string();
}

bool SingleInstance::SendShow(int timeoutMs) const {
    return Send(EncodeInstanceMessage({InstanceMessage::Kind::Show, {}, token_}), timeoutMs);
}

bool SingleInstance::SendSearch(const QString& text, int timeoutMs) const {
    const QByteArray bytes = text.toUtf8();
    const std::string_view cut =
        CutUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                kMaxSearchTextBytes);
    return Send(EncodeInstanceMessage({InstanceMessage::Kind::Search, std::string(cut), token_}),
                timeoutMs);
}

bool SingleInstance::Send(const std::string& bytes, int timeoutMs) const {
    const QByteArray message(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(message);
            socket.waitForBytesWritten(int(deadline.remainingTime()));
            socket.disconnectFromServer();
            return socket.state() == QLocalSocket::UnconnectedState ||
                   socket.waitForDisconnected(int(deadline.remainingTime()));
        }
        if (deadline.hasExpired()) return false;
        QThread::msleep(kRetryMs);
    }
}

void SingleInstance::AcceptConnections() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        // One byte more than the longest message is enough to know it is something else.
        auto received = std::make_shared<QByteArray>();
        auto take = [peer, received] {
            received->append(peer->read(kMaxMessageLength + 1 - received->size()));
            return received->size() <= kMaxMessageLength;
        };
        auto reject = [peer] {
            peer->disconnect();  // whatever it sent is ignored
            peer->abort();
            peer->deleteLater();
        };
        connect(peer, &QLocalSocket::readyRead, peer, [take, reject] {
            if (!take()) reject();
        });
        // A message counts once the peer has closed after it, and only then.
        connect(peer, &QLocalSocket::disconnected, this, [this, peer, received, take] {
            const bool whole = take();
            peer->deleteLater();
            if (whole) Interpret(*received);
        });
        QTimer::singleShot(kPeerTimeoutMs, peer, reject);
        // Bytes that came with the connection raise no readyRead of their own.
        if (peer->bytesAvailable() > 0 && !take()) reject();
    }
}

void SingleInstance::Interpret(const QByteArray& bytes) {
    const std::optional<InstanceMessage> message = ParseInstanceMessage(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!message) return;
    if (!message->activationToken.empty())
        emit ActivationTokenReceived(QString::fromStdString(message->activationToken));
    if (message->kind == InstanceMessage::Kind::Show)
        emit ShowRequested();
    else
        emit SearchRequested(QString::fromStdString(message->text));
}

}  // namespace brivelo::app
