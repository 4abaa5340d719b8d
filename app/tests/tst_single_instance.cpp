// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance lock and its socket: who may run, what the socket accepts, what a
// crashed instance leaves behind, and which directories are refused.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "single_instance.h"

using brivelo::app::SingleInstance;

class TestSingleInstance : public QObject {
    Q_OBJECT

  private slots:
    void init();

    void onlyOneClaimSucceeds();
    void showWordRaisesShowRequested();
    void otherMessagesAreIgnored_data();
    void otherMessagesAreIgnored();
    void silentPeerIsDropped();
    void staleSocketIsTakenOver();
    void socketAdmitsOnlyTheUser();
    void unsafeDirectoryIsRefused_data();
    void unsafeDirectoryIsRefused();
    void sendShowWithoutInstanceFails();

  private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestSingleInstance::init() {
    // mkdtemp makes the directory private to the user, as a runtime directory is.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestSingleInstance::onlyOneClaimSucceeds() {
    auto first = std::make_unique<SingleInstance>(dir_->path());
    QVERIFY(first->Claim());
    SingleInstance second(dir_->path());
    QVERIFY(!second.Claim());
    // Once the first has ended, the next start is the first again.
    first.reset();
    QVERIFY(!QFile::exists(dir_->path() + "/brivelo.socket"));
    SingleInstance third(dir_->path());
    QVERIFY(third.Claim());
}

void TestSingleInstance::showWordRaisesShowRequested() {
    SingleInstance running(dir_->path());
    QVERIFY(running.Claim());
    QSignalSpy shown(&running, &SingleInstance::ShowRequested);

    SingleInstance later(dir_->path());
    QVERIFY(!later.Claim());
    QVERIFY(later.SendShow());
    QTRY_COMPARE(shown.count(), 1);
    QVERIFY(later.SendShow());
    QTRY_COMPARE(shown.count(), 2);
}

void TestSingleInstance::otherMessagesAreIgnored_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("the word cut short") << QByteArray("sho");
    QTest::newRow("the word and more") << QByteArray("shows");
    QTest::newRow("the word in capitals") << QByteArray("SHOW");
    QTest::newRow("the word and a line end") << QByteArray("show\n");
    QTest::newRow("a space before the word") << QByteArray(" show");
    QTest::newRow("a NUL byte before the word") << QByteArray("\0show", 5);
    QTest::newRow("the word many times over") << QByteArray("show").repeated(16384);
}

void TestSingleInstance::otherMessagesAreIgnored() {
    QFETCH(QByteArray, message);
    SingleInstance running(dir_->path());
    QVERIFY(running.Claim());
    QSignalSpy shown(&running, &SingleInstance::ShowRequested);

    QLocalSocket peer;
    peer.connectToServer(running.SocketPath());
    QVERIFY(peer.waitForConnected(2000));
    peer.write(message);
    peer.disconnectFromServer();
    QTRY_COMPARE(peer.state(), QLocalSocket::UnconnectedState);
    // Give the running instance time to read it all, then check that it did nothing.
    QTest::qWait(200);
    QCOMPARE(shown.count(), 0);

    // And it still listens for the word.
    QVERIFY(SingleInstance(dir_->path()).SendShow());
    QTRY_COMPARE(shown.count(), 1);
}

void TestSingleInstance::silentPeerIsDropped() {
    SingleInstance running(dir_->path());
    QVERIFY(running.Claim());
    QSignalSpy shown(&running, &SingleInstance::ShowRequested);

    QLocalSocket peer;
    peer.connectToServer(running.SocketPath());
    QVERIFY(peer.waitForConnected(2000));
    QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QLocalSocket::UnconnectedState, 10000);
    QCOMPARE(shown.count(), 0);
}

void TestSingleInstance::staleSocketIsTakenOver() {
    // What a crashed instance leaves: a socket file that nobody listens on.
    const QByteArray path = QFile::encodeName(dir_->path() + "/brivelo.socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(path.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(QFile::decodeName(path)));

    SingleInstance running(dir_->path());
    QVERIFY(running.Claim());
    QSignalSpy shown(&running, &SingleInstance::ShowRequested);
    QVERIFY(SingleInstance(dir_->path()).SendShow());
    QTRY_COMPARE(shown.count(), 1);
}

void TestSingleInstance::socketAdmitsOnlyTheUser() {
    SingleInstance running(dir_->path());
    QVERIFY(running.Claim());
    const QFileInfo socket(running.SocketPath());
    QVERIFY(socket.exists());
    QCOMPARE(socket.ownerId(), ::getuid());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(socket.permissions() & others, QFile::Permissions());
    QCOMPARE(QFileInfo(running.LockPath()).permissions() & others, QFile::Permissions());
}

void TestSingleInstance::unsafeDirectoryIsRefused_data() {
    QTest::addColumn<QString>("subdirectory");
    QTest::addColumn<int>("mode");  // -1: not made at all
    QTest::newRow("readable by the group") << "group" << 0750;
    QTest::newRow("writable by everyone") << "everyone" << 0777;
    QTest::newRow("missing") << "missing" << -1;
}

void TestSingleInstance::unsafeDirectoryIsRefused() {
    QFETCH(QString, subdirectory);
    QFETCH(int, mode);
    const QString directory = dir_->path() + "/" + subdirectory;
    if (mode >= 0) {
        QVERIFY(QDir().mkdir(directory));
        // chmod, not mkdir's mode: the umask would take bits away.
        QCOMPARE(::chmod(QFile::encodeName(directory).constData(), mode_t(mode)), 0);
    }
    SingleInstance instance(directory);
    try {
        instance.Claim();
        QFAIL("Claim() accepted the directory");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 "Directory \"" + directory + "\" is not private to the user");
    }
    QVERIFY(!QFile::exists(directory + "/brivelo.lock"));
}

void TestSingleInstance::sendShowWithoutInstanceFails() {
    QVERIFY(!SingleInstance(dir_->path()).SendShow(300));
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
