// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessSupport.h"

#include "AccessibleControls.h"
#include "ControlNames.h"
#include "FocusRing.h"

namespace brovantik {

TFormExtension KeyboardAndScreenReaderSupport()
{
    TFormExtension e;
    // Qt asks the factory when a control is first seen, which with a screen
    // reader running is as soon as it is created.
    e.BeforeControls = InstallAccessibleControls;
    e.Attach = [](TMainWindow& form) {
        auto* ring = new TFocusRing(&form, [&form] { return form.Zoom(); });
        form.Hooks.ZoomChanged.push_back([ring] { ring->Refresh(); });
        NameControls(form);
        UpdateAccessibleTexts(form);
        form.Hooks.SceneChanged.push_back([&form] { UpdateAccessibleTexts(form); });
        form.Hooks.LanguageChanged.push_back([&form] {
            NameControls(form);
            UpdateAccessibleTexts(form);
        });
    };
    return e;
}

}  // namespace brovantik
