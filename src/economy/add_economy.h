#pragma once

namespace pitchmoor {

class Node;

/// Adds the store and the advert managers, with the stand-ins for the purchase and advert services. They come after
/// the career, whose wallet they pay into. A damaged catalog is logged, and the game goes on without a store.
void AddEconomy(Node& parent);

}  // namespace pitchmoor
