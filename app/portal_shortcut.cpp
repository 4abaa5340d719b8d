// SPDX-License-Identifier: GPL-3.0-or-later
#include "portal_shortcut.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMap>
#include <QMetaObject>

#include <utility>

namespace {

// One shortcut as BindShortcuts takes it: (sa{sv}).
struct PortalShortcutEntry {
    QString id;
    QVariantMap properties;
};
using PortalShortcutList = QList<PortalShortcutEntry>;

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcutEntry& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcutEntry& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(PortalShortcutEntry)

namespace brivelo::app {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");

// Errors that say the desktop has no such portal at all.
bool IsMissingPortal(const QDBusError& error) {
    switch (error.type()) {
        case QDBusError::ServiceUnknown:
        case QDBusError::UnknownInterface:
        case QDBusError::UnknownMethod:
        case QDBusError::UnknownObject: return true;
        default: return false;
    }
}

}  // namespace

QString PortalTrigger(const QKeySequence& key) {
    if (key.isEmpty()) return QString();
    const QKeyCombination combination = key[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QStringList parts;
    if (modifiers.testFlag(Qt::ControlModifier)) parts << QStringLiteral("CTRL");
    if (modifiers.testFlag(Qt::AltModifier)) parts << QStringLiteral("ALT");
    if (modifiers.testFlag(Qt::ShiftModifier)) parts << QStringLiteral("SHIFT");
    if (modifiers.testFlag(Qt::MetaModifier)) parts << QStringLiteral("LOGO");
    // The key by its keysym name: letters small, as an unshifted key names itself; the few
    // keys Qt names otherwise than X by their X names.
    QString name = QKeySequence(combination.key()).toString(QKeySequence::PortableText);
    static const QMap<QString, QString> kKeysymNames = {
        {QStringLiteral("Space"), QStringLiteral("space")},
        {QStringLiteral("PgUp"), QStringLiteral("Page_Up")},
        {QStringLiteral("PgDown"), QStringLiteral("Page_Down")},
        {QStringLiteral("Ins"), QStringLiteral("Insert")}};
    name = kKeysymNames.value(name, name);
    parts << (name.size() == 1 ? name.toLower() : name);
    return parts.join(QLatin1Char('+'));
}

PortalShortcut::PortalShortcut(const QKeySequence& key, QObject* parent)
    : GlobalShortcut(parent), bus_(QDBusConnection::sessionBus()) {
    qDBusRegisterMetaType<PortalShortcutEntry>();
    qDBusRegisterMetaType<PortalShortcutList>();
    if (!bus_.isConnected()) {
        Fail(QStringLiteral("no session bus, so no desktop portal"));
        return;
    }
    bus_.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                 SLOT(OnActivated(QDBusMessage)));
    QVariantMap options;
    options.insert(QStringLiteral("session_handle_token"), QStringLiteral("brivelo"));
    Request(QStringLiteral("CreateSession"), {}, options, [this, key](const QVariantMap& results) {
        const QVariant handle = results.value(QStringLiteral("session_handle"));
        session_ = handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                        : handle.toString();
        if (session_.isEmpty()) {
            Fail(QStringLiteral("the desktop portal opened no session"));
            return;
        }
        QVariantMap properties;
        properties.insert(QStringLiteral("description"), QString::fromUtf8(kDescription));
        properties.insert(QStringLiteral("preferred_trigger"), PortalTrigger(key));
        const PortalShortcutList shortcuts{{QString::fromLatin1(kShortcutId), properties}};
        Request(QStringLiteral("BindShortcuts"),
                {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts),
                 QString()},
                {}, [](const QVariantMap&) {});
    });
}

PortalShortcut::~PortalShortcut() {
    if (!session_.isEmpty() && bus_.isConnected())
        bus_.asyncCall(
            QDBusMessage::createMethodCall(kService, session_, kSession, QStringLiteral("Close")));
}

void PortalShortcut::Request(const QString& method, QList<QVariant> arguments, QVariantMap options,
                             std::function<void(const QVariantMap&)> then) {
    // The answer comes as a signal of a Request object whose path the caller can know
    // beforehand; listening there first means no answer can come too early.
    const QString token = QStringLiteral("brivelo%1").arg(++tokens_);
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    pending_ = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    then_ = std::move(then);
    bus_.connect(kService, pending_, kRequest, QStringLiteral("Response"), this,
                 SLOT(OnResponse(QDBusMessage)));

    options.insert(QStringLiteral("handle_token"), token);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    arguments << options;
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                if (reply.isError()) {
                    const QDBusError error = reply.error();
                    Fail(IsMissingPortal(error)
                             ? QStringLiteral("the desktop offers no portal for global shortcuts")
                             : QStringLiteral("the desktop portal answered %1 with %2")
                                   .arg(method, error.message()));
                    return;
                }
                // An older portal names a Request path of its own.
                const QString handle = reply.value().path();
                if (handle != pending_) {
                    bus_.disconnect(kService, pending_, kRequest, QStringLiteral("Response"), this,
                                    SLOT(OnResponse(QDBusMessage)));
                    pending_ = handle;
                    bus_.connect(kService, pending_, kRequest, QStringLiteral("Response"), this,
                                 SLOT(OnResponse(QDBusMessage)));
                }
            });
}

void PortalShortcut::OnResponse(const QDBusMessage& message) {
    if (message.path() != pending_ || message.arguments().size() < 2) return;
    bus_.disconnect(kService, pending_, kRequest, QStringLiteral("Response"), this,
                    SLOT(OnResponse(QDBusMessage)));
    pending_.clear();
    const uint response = message.arguments().at(0).toUInt();
    if (response != 0) {
        Fail(response == 1 ? QStringLiteral("the user declined it in the desktop's dialog")
                           : QStringLiteral("the desktop portal refused it"));
        return;
    }
    const QVariantMap results = qdbus_cast<QVariantMap>(message.arguments().at(1));
    std::function<void(const QVariantMap&)> then = std::move(then_);
    then_ = nullptr;
    if (then) then(results);
}

void PortalShortcut::OnActivated(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (failed_ || session_.isEmpty() || arguments.size() < 2) return;
    if (arguments.at(0).value<QDBusObjectPath>().path() != session_ ||
        arguments.at(1).toString() != QLatin1String(kShortcutId))
        return;
    QVariantMap options;
    if (arguments.size() >= 4) options = qdbus_cast<QVariantMap>(arguments.at(3));
    emit Activated(options.value(QStringLiteral("activation_token")).toString());
}

void PortalShortcut::Fail(const QString& reason) {
    if (failed_) return;
    failed_ = true;
    // Said once the caller listens, never from within the constructor.
    QMetaObject::invokeMethod(
        this, [this, reason] { emit Unavailable(reason); }, Qt::QueuedConnection);
}

}  // namespace brivelo::app
