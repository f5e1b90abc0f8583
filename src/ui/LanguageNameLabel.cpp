/*
 * Rereads the stored index at each LateUpdate, so it needs no subscription.
 */
#include "ui/LanguageNameLabel.h"

#include "engine/ui/Label.h"

void LanguageNameLabel::LateUpdate(float) {
    if (label && languages && currentLanguageIndex)
        label->text = languages->NameOf(currentLanguageIndex->GetValue());
}
