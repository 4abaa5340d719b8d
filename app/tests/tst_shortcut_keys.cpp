// SPDX-License-Identifier: GPL-3.0-or-later
// The look-up key as each display system is told it: the X keysym of the grab and the
// portal's trigger text. A wrong case or name here is a key that never fires.

#include <QKeySequence>
#include <QTest>

#include <cstdint>

#include "portal_shortcut.h"
#include "x11_key_grab.h"

class TestShortcutKeys : public QObject {
    Q_OBJECT

  private slots:
    void keys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<uint>("keysym");  // 0: no key the grab can take
        QTest::addColumn<QString>("trigger");
        QTest::newRow("the default") << "Ctrl+Alt+W" << 0x77u << "CTRL+ALT+w";
        QTest::newRow("Meta is the logo key") << "Meta+F9" << 0xffc6u << "LOGO+F9";
        QTest::newRow("all modifiers")
            << "Ctrl+Alt+Shift+Meta+A" << 0x61u << "CTRL+ALT+SHIFT+LOGO+a";
        QTest::newRow("a digit") << "Ctrl+Alt+7" << 0x37u << "CTRL+ALT+7";
        QTest::newRow("F35") << "Shift+F35" << 0xffe0u << "SHIFT+F35";
        QTest::newRow("space") << "Ctrl+Space" << 0x20u << "CTRL+space";
        QTest::newRow("page down") << "Alt+PgDown" << 0xff56u << "ALT+Page_Down";
        QTest::newRow("insert") << "Ctrl+Ins" << 0xff63u << "CTRL+Insert";
        QTest::newRow("an arrow: no grab") << "Ctrl+Left" << 0u << "CTRL+Left";
    }
    void keys() {
        QFETCH(QString, key);
        QFETCH(uint, keysym);
        QFETCH(QString, trigger);
        const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
        QCOMPARE(sequence.count(), 1);
        QCOMPARE(brivelo::app::KeysymForQtKey(sequence[0].key()), std::uint32_t(keysym));
        QCOMPARE(brivelo::app::PortalTrigger(sequence), trigger);
    }
};

QTEST_MAIN(TestShortcutKeys)
#include "tst_shortcut_keys.moc"
