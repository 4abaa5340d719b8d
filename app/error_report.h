// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The general error report: an exception that escapes an event handler ends that
// handler and is shown to the user, who goes on (OK) or ends the program at once
// (Abort, exit status 1). The handlers themselves catch nothing.

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

namespace brivelo::app {

// The dialog's title: the application's name.
QString ErrorReportTitle();
// The error's message with a full stop added where it has none.
QString ErrorReportText(const QString& message);

enum class ErrorChoice { GoOn, Abort };

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the report for error; returns only when the user chose to go on.
    void ReportError(const std::exception& error);

    // How the user is asked; the tests put their own answer here.
    std::function<ErrorChoice(const QString& title, const QString& text)> Ask;

    // How the program ends at once; the tests replace it too.
    std::function<void(int status)> EndAtOnce;
};

}  // namespace brivelo::app
