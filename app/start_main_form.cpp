// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_main_form.h"

#include <exception>

#include "error_report.h"
#include "look_up_key.h"
#include "main_form_fixups.h"
#include "settings_menu.h"

namespace brivelo::app {

std::unique_ptr<TFmainform> StartMainForm(bool startHidden, std::optional<DictionaryPaths> paths,
                                          SettingsStore* settings) {
    auto form = std::make_unique<TFmainform>(std::move(paths));
    try {
        form->FormCreate(form.get());
    } catch (const std::exception& error) {
        // The window is still being created: the same report as for any handler.
        auto* const application = dynamic_cast<Application*>(QCoreApplication::instance());
        if (application == nullptr) throw;
        application->ReportError(error);
    }
    PrepareMainForm(*form, startHidden);
    if (settings != nullptr) {
        InstallSettings(*form, *settings);
        // The window owns the key: it goes when the window does.
        new LookUpKey(*form, *settings, form.get());
    }
    if (!startHidden) form->show();
    return form;
}

}  // namespace brivelo::app
