// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_report.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace brivelo::app {

QString ErrorReportTitle() {
    return QCoreApplication::applicationName();
}

QString ErrorReportText(const QString& message) {
    if (message.endsWith(QLatin1Char('.'))) return message;
    return message + QLatin1Char('.');
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    Ask = [](const QString& title, const QString& text) {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Abort);
        box.setObjectName(QStringLiteral("ErrorReport"));
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Ok);
        return box.exec() == QMessageBox::Abort ? ErrorChoice::Abort : ErrorChoice::GoOn;
    };
    EndAtOnce = [](int status) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    };
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // The handler ended where the error arose; the event counts as handled.
        ReportError(error);
        return true;
    }
}

void Application::ReportError(const std::exception& error) {
    const QString text = ErrorReportText(QString::fromUtf8(error.what()));
    if (Ask(ErrorReportTitle(), text) == ErrorChoice::Abort) EndAtOnce(1);
}

}  // namespace brivelo::app
