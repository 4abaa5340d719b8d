// SPDX-License-Identifier: GPL-3.0-or-later
#include "activation_token.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>

namespace brivelo::app {

namespace {

constexpr char kVariable[] = "XDG_ACTIVATION_TOKEN";

}  // namespace

QString TakeStartupActivationToken() {
    const QByteArray token = qgetenv(kVariable);
    qunsetenv(kVariable);
    return IsActivationToken(token) ? QString::fromLatin1(token) : QString();
}

bool IsActivationToken(const QByteArray& token) {
    return !token.isEmpty() && token.size() <= kMaxActivationTokenBytes &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

void UseActivationToken(const QString& token) {
    if (!token.isEmpty()) qputenv(kVariable, token.toLatin1());
}

}  // namespace brivelo::app
