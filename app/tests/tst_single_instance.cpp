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
    void searchHandsOverTheText_data();
    void searchHandsOverTheText();
    void activationTokenIsHandedOn_data();
    void activationTokenIsHandedOn();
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

void TestSingleInstance::searchHandsOverTheText_data() {
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("received");
    QTest::newRow("a word") << "Häuser"
                            << "Häuser";
    QTest::newRow("Esperanto letters") << "ŝanĝiĝis"
                                       << "ŝanĝiĝis";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("line breaks pass as they are") << "a\nb"
                                                  << "a\nb";
    QTest::newRow("the longest text") << QString(4096, u'a') << QString(4096, u'a');
    // Cut before the two bytes of ä, never inside it.
    QTest::newRow("cut before a character")
        << QString(4095, u'a') + QStringLiteral("äb") << QString(4095, u'a');
}

void TestSingleInstance::searchHandsOverTheText() {
    QFETCH(QString, sent);
    QFETCH(QString, received);
    SingleInstance running(dir_->path());
    QVERIFY(running.Claim());
    QSignalSpy shown(&running, &SingleInstance::ShowRequested);
    QSignalSpy searched(&running, &SingleInstance::SearchRequested);

    QVERIFY(SingleInstance(dir_->path()).SendSearch(sent));
    QTRY_COMPARE(searched.count(), 1);
    QCOMPARE(searched.at(0).at(0).toString(), received);
    QCOMPARE(shown.count(), 0);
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
    QTest::newRow("search without its line end") << QByteArray("searchHund");
    QTest::newRow("search in capitals") << QByteArray("SEARCH\nHund");
    QTest::newRow("search with CR LF") << QByteArray("search\r\nHund");
    QTest::newRow("search of bytes that are not UTF-8") << QByteArray("search\nHund\xff");
    QTest::newRow("search of a cut character") << QByteArray("search\nH\xc3");
    QTest::newRow("search of an overlong encoding") << QByteArray("search\n\xc0\xaf");
    QTest::newRow("search one byte too long") << QByteArray("search\n") + QByteArray(4097, 'a');
    QTest::newRow("search far too long") << QByteArray("search\n") + QByteArray(1 << 20, 'a');
    QTest::newRow("show then search") << QByteArray("showsearch\nHund");
    // The token line: exactly one, "token", one space, 1 to 256 printable ASCII bytes, LF.
    QTest::newRow("token without a message") << QByteArray("token abc\n");
    QTest::newRow("token without its line end") << QByteArray("token abcshow");
    QTest::newRow("token empty") << QByteArray("token \nshow");
    QTest::newRow("token with a space") << QByteArray("token a b\nshow");
    QTest::newRow("token with a tab") << QByteArray("token a\tb\nshow");
    QTest::newRow("token with a byte beyond ASCII") << QByteArray("token \xc3\xa4\nshow");
    QTest::newRow("token one byte too long")
        << QByteArray("token ") + QByteArray(257, 't') + "\nshow";
    QTest::newRow("token in capitals") << QByteArray("TOKEN abc\nshow");
    QTest::newRow("two token lines") << QByteArray("token a\ntoken b\nshow");
    QTest::newRow("token after the message") << QByteArray("show\ntoken abc\n");
    QTest::newRow("token and a search too long")
        << QByteArray("token abc\nsearch\n") + QByteArray(4097, 'a');
}

void TestSingleInstance::activationTokenIsHandedOn_data() {
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("received");  // null: none handed on
    QTest::addColumn<bool>("search");
    QTest::newRow("with show") << "abc-123_:x"
                               << "abc-123_:x" << false;
    QTest::newRow("with search") << "t0k3n"
                                 << "t0k3n" << true;
    QTest::newRow("the longest") << QString(256, u'z') << QString(256, u'z') << true;
    QTest::newRow("none") << "" << QString() << false;
    // A token that cannot be one is left out; the message itself still goes.
    QTest::newRow("too long") << QString(257, u'z') << QString() << true;
    QTest::newRow("with a space") << "a b" << QString() << false;
    QTest::newRow("with a line end") << "a\nshow" << QString() << true;
}

void TestSingleInstance::activationTokenIsHandedOn() {
    QFETCH(QString, token);
    QFETCH(QString, received);
    QFETCH(bool, search);
    SingleInstance running(dir_->path());
    QVERIFY(running.Claim());
    // The order of the signals matters: the token must be in place before the window shows.
    QStringList heard;
    connect(&running, &SingleInstance::ActivationTokenReceived, this,
            [&heard](const QString& t) { heard << "token " + t; });
    connect(&running, &SingleInstance::ShowRequested, this, [&heard] { heard << "show"; });
    connect(&running, &SingleInstance::SearchRequested, this,
            [&heard](const QString& text) { heard << "search " + text; });

    SingleInstance later(dir_->path());
    QVERIFY(!later.Claim());
    later.ForwardActivationToken(token);
    QVERIFY(search ? later.SendSearch(QStringLiteral("Hund")) : later.SendShow());
    const QString last = search ? QStringLiteral("search Hund") : QStringLiteral("show");
    const QStringList expected =
        received.isNull() ? QStringList{last} : QStringList{"token " + received, last};
    QTRY_COMPARE(heard, expected);
}

void TestSingleInstance::otherMessagesAreIgnored() {
    QFETCH(QByteArray, message);
    SingleInstance running(dir_->path());
    QVERIFY(running.Claim());
    QSignalSpy shown(&running, &SingleInstance::ShowRequested);
    QSignalSpy searched(&running, &SingleInstance::SearchRequested);
    QSignalSpy tokens(&running, &SingleInstance::ActivationTokenReceived);

    QLocalSocket peer;
    peer.connectToServer(running.SocketPath());
    QVERIFY(peer.waitForConnected(2000));
    peer.write(message);
    peer.disconnectFromServer();
    QTRY_COMPARE(peer.state(), QLocalSocket::UnconnectedState);
    // Give the running instance time to read it all, then check that it did nothing.
    QTest::qWait(200);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(searched.count(), 0);
    QCOMPARE(tokens.count(), 0);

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
