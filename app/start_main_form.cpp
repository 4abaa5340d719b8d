// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_main_form.h"

#include <exception>

#include "error_report.h"
#include "main_form_fixups.h"

namespace brivelo::app {

std::unique_ptr<TFmainform> StartMainForm(bool startHidden, std::optional<DictionaryPaths> paths) {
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
    if (!startHidden) form->show();
    return form;
}

}  // namespace brivelo::app
