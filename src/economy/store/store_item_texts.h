#pragma once

#include <string>

#include "economy/store/purchase_backend.h"
#include "economy/store/store_views.h"

namespace pitchmoor {

class StoreItemDefinition;

/// Writes all the texts of the view of an item that has a presentation. The product may be null, a strike value of 0
/// means no comparison price, and a badge term that is not blank overrides the item's own badge.
void FillItemTexts(StoreItemView& view, const StoreItemDefinition& item, const StoreProductInfo* product,
                   Decimal strikeValue, const std::string& badgeTerm);

}  // namespace pitchmoor
