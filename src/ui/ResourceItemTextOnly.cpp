/*
 * Writes a sprite tag, the prefix and the amount into one label, and does nothing without a label.
 */
#include "ui/ResourceItemTextOnly.h"

#include "engine/ui/Label.h"
#include "util/StringUtility.h"

void ResourceItemTextOnly::Setup(int spriteIndex, int amount) {
    if (resourceAmountDisplay)
        resourceAmountDisplay->SetText(StringUtility::CreateStringWithParams(
            "<sprite index=", spriteIndex, "> ", beforeresourceAmount, amount));
}
