// SPDX-License-Identifier: GPL-3.0-or-later
#include "activation_token.h"

#include <QByteArray>
#include <QtGlobal>

#include "instance_message.h"

namespace brivelo::app {

namespace {

constexpr char kVariable[] = "XDG_ACTIVATION_TOKEN";

}  // namespace

QString TakeStartupActivationToken() {
    const QByteArray token = qgetenv(kVariable);
    qunsetenv(kVariable);
    return IsActivationToken(token.toStdString()) ? QString::fromLatin1(token) : QString();
}

void UseActivationToken(const QString& token) {
    if (!token.isEmpty()) qputenv(kVariable, token.toLatin1());
}

}  // namespace brivelo::app
