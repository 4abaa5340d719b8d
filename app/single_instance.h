// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One Brivelo per user session. The first start holds a lock in the user's runtime
// directory and listens on a local socket beside it. A later start finds the lock taken,
// sends one message (instance_message.h) and ends: show, and the first start brings its
// window up as the tray's show item does; or search with a text, and the first start looks
// that text up. Either may carry the xdg-activation token the later start was given, which
// lets the window take the focus on Wayland. A desktop shortcut bound to the program thus
// opens the dictionary or looks up the selection.
//
// Errors are std::runtime_error with a message that names the path.

#include <QObject>
#include <QString>

#include <string>

class QLocalServer;

namespace brivelo::app {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // directory holds the lock and the socket; it must belong to the user alone.
    explicit SingleInstance(const QString& directory, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user's runtime directory: XDG_RUNTIME_DIR, else Qt's per-user fallback.
    static QString DefaultDirectory();

    // Takes the lock. True: no other instance runs, and this one now listens.
    // False: another instance holds the lock. Throws when the directory is not private
    // to the user or the lock or the socket cannot be made.
    bool Claim();

    // From a later start: delivers the word to the instance that holds the lock, waiting
    // up to timeoutMs for it to listen (it may be starting just now). False when it could
    // not be delivered in that time.
    bool SendShow(int timeoutMs = 3000) const;
    // The same for a text to look up; a longer text is cut to kMaxSearchTextBytes, before a
    // character, never inside one.
    bool SendSearch(const QString& text, int timeoutMs = 3000) const;
    // The xdg-activation token this start was given, handed on with every later message;
    // one that cannot be a token is not handed on.
    void ForwardActivationToken(const QString& token);

    QString SocketPath() const;
    QString LockPath() const;

  signals:
    // A later start handed on its activation token; ShowRequested or SearchRequested follows.
    void ActivationTokenReceived(const QString& token);
    // A later start asked for the window.
    void ShowRequested();
    // A later start asked to look a text up.
    void SearchRequested(const QString& text);

  private:
    void AcceptConnections();
    bool Send(const std::string& message, int timeoutMs) const;
    void Interpret(const QByteArray& message);

    QString directory_;
    std::string token_;
    int lockFd_ = -1;
    QLocalServer* server_ = nullptr;
};

}  // namespace brivelo::app
