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
#include "command_line.h"
#include "error_report.h"
#include "look_up_key.h"
#include "mainform.h"
#include "settings.h"
#include "settings_menu.h"
#include "single_instance.h"
#include "startup.h"
#include "tray.h"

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

    TFmainform Fmainform;
    try {
        Fmainform.FormCreate(&Fmainform);
    } catch (const std::exception& error) {
        // The window is still being created: the same report as for any handler.
        app.ReportError(error);
    }
    QObject::connect(&Fmainform, &TFmainform::Closed, &app, &QCoreApplication::quit);
    // The settings file: the tray's two setting items and the letters shown.
    SettingsStore settings(SettingsPath());
    InstallSettings(Fmainform, settings);
    // The key of the whole desktop that looks up the selection.
    LookUpKey lookUpKey(Fmainform, settings);
    if (instance) {
        QObject::connect(
            instance.get(), &SingleInstance::ShowRequested, Fmainform.TrayArea,
            [&Fmainform, &instance] { Fmainform.TrayArea->TrayMenuShowClick(instance.get()); });
        QObject::connect(instance.get(), &SingleInstance::SearchRequested, &Fmainform,
                         &TFmainform::LookUpHandedOver);
        QObject::connect(instance.get(), &SingleInstance::ActivationTokenReceived, &Fmainform,
                         &UseActivationToken);
    }
    PrepareMainForm(Fmainform, StartHidden);
    // The first start looks the text up itself once the event loop runs.
    if (lookUp)
        QTimer::singleShot(0, &Fmainform,
                           [&Fmainform, text = lookUpText()] { Fmainform.LookUpHandedOver(text); });

    const bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    if (!trayAvailable)
        std::fputs("Brivelo: no status area found; the program runs without its icon there.\n",
                   stderr);

    if (ShowMainForm) {
        Fmainform.show();
    } else if (!trayAvailable) {
        auto* poll = new QTimer(&Fmainform);
        const QDeadlineTimer deadline(kTrayWaitMs);
        QObject::connect(poll, &QTimer::timeout, &Fmainform, [&Fmainform, poll, deadline] {
            if (QSystemTrayIcon::isSystemTrayAvailable()) {
                poll->stop();
            } else if (deadline.hasExpired()) {
                poll->stop();
                Fmainform.TrayArea->TrayMenuShowClick(poll);
            }
        });
        poll->start(kTrayPollMs);
    }
    return app.exec();
}
