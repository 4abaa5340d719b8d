// SPDX-License-Identifier: GPL-3.0-or-later
// Brivelo: start-up, the event loop and the end of the program.

#include <QDeadlineTimer>
#include <QSystemTrayIcon>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activation_token.h"
#include "application_identity.h"
#include "command_line.h"
#include "error_report.h"
#include "mainform.h"
#include "options.h"
#include "selected_text.h"
#include "settings.h"
#include "single_instance.h"
#include "start_main_form.h"

namespace {

// With the option hide and no status area yet (the panel may start after us), how long
// to wait for one before showing the window after all: nothing else could bring it up.
constexpr int kTrayWaitMs = 5000;
constexpr int kTrayPollMs = 200;

}  // namespace

int main(int argc, char** argv) {
    using namespace brivelo::app;

    // The dictionary order follows the user's locale.
    std::setlocale(LC_ALL, "");
    // The arguments as the system gave them, before Qt takes out the ones it knows; --help,
    // --version, a misused option and a missing display end here, before Qt is asked.
    const CommandLine commandLine = ReadCommandLine({argv + 1, argv + argc});
    if (const std::optional<int> status = FinishWithoutWindow(commandLine)) return *status;
    const std::vector<std::string>& args = commandLine.args;

    Application app(argc, argv);
    InitialiseApplication(app);

    const bool StartHidden = HasHideOption(args);
    const bool ShowMainForm = !StartHidden;
    // With hide nothing is looked up: the window stays as it is.
    const std::optional<LookUpRequest> lookUp = StartHidden ? std::nullopt : LookUpOption(args);
    auto lookUpText = [&lookUp] {
        return lookUp->selection ? SelectedText() : QString::fromStdString(lookUp->text);
    };

    // One instance per user session: a later start brings the running window up (and
    // hands over what to look up) and ends; a later start with hide changes nothing.
    std::unique_ptr<SingleInstance> instance;
    try {
        instance = std::make_unique<SingleInstance>(SingleInstance::DefaultDirectory());
        if (!instance->Claim()) {
            if (StartHidden) return 0;
            // The launcher's token lets the running window take the focus on Wayland.
            instance->ForwardActivationToken(TakeStartupActivationToken());
            if (lookUp ? instance->SendSearch(lookUpText()) : instance->SendShow()) return 0;
            std::fputs("Brivelo: the running instance does not answer.\n", stderr);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Brivelo: %s; this instance runs on its own.\n", error.what());
        instance.reset();
    }

    // The settings file: the tray's setting items, the letters shown and the look-up key.
    SettingsStore settings(SettingsPath());
    const std::unique_ptr<TFmainform> Fmainform =
        StartMainForm(StartHidden, std::nullopt, &settings);
    QObject::connect(Fmainform.get(), &TFmainform::Closed, &app, &QCoreApplication::quit);
    if (instance) {
        QObject::connect(instance.get(), &SingleInstance::ShowRequested, Fmainform.get(),
                         &TFmainform::BringUp);
        QObject::connect(instance.get(), &SingleInstance::SearchRequested, Fmainform.get(),
                         &TFmainform::LookUpHandedOver);
        // The token comes before the request it belongs to, so BringUp spends it.
        QObject::connect(instance.get(), &SingleInstance::ActivationTokenReceived, Fmainform.get(),
                         &UseActivationToken);
    }
    // The first start looks the text up itself once the event loop runs.
    if (lookUp)
        QTimer::singleShot(0, Fmainform.get(), [&Fmainform, text = lookUpText()] {
            Fmainform->LookUpHandedOver(text);
        });

    const bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    if (!trayAvailable)
        std::fputs("Brivelo: no status area found; the program runs without its icon there.\n",
                   stderr);

    if (!ShowMainForm && !trayAvailable) {
        auto* poll = new QTimer(Fmainform.get());
        const QDeadlineTimer deadline(kTrayWaitMs);
        QObject::connect(poll, &QTimer::timeout, Fmainform.get(), [&Fmainform, poll, deadline] {
            if (QSystemTrayIcon::isSystemTrayAvailable()) {
                poll->stop();
            } else if (deadline.hasExpired()) {
                poll->stop();
                Fmainform->BringUp();
            }
        });
        poll->start(kTrayPollMs);
    }
    return app.exec();
}
