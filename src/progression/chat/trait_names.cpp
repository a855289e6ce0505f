/*
 * Turns a personality trait into its English name by using the trait's numeric value as an index
 * into a fixed table. The table and the enumeration therefore have to stay in step, in count and
 * in order. The lookup keeps no state and returns a view of a string literal, so the result stays
 * valid for the whole run.
 */
#include "progression/chat/trait_names.h"

#include <iterator>

namespace pitchmoor {
namespace {

// A name's position is the trait's value: entry 0 is Adventurous, entry 1 Affectionate. A trait
// inserted in the middle of the enumeration needs its name at the same place here, or the traits
// after it get a neighbour's name.
constexpr std::string_view kNames[] = {
    "Adventurous",  "Affectionate",  "Ambitious",     "Anxious",     "Arrogant",    "Artistic",   "Assertive",
    "Attentive",    "Bold",          "Brave",         "Cautious",    "Charismatic", "Cheerful",   "Compassionate",
    "Competitive",  "Confident",     "Considerate",   "Cooperative", "Courageous",  "Creative",   "Critical",
    "Curious",      "Cynical",       "Daring",        "Decisive",    "Dependable",  "Determined", "Diligent",
    "Disciplined",  "Discreet",      "Dramatic",      "Easygoing",   "Eccentric",   "Empathetic", "Energetic",
    "Enthusiastic", "Extroverted",   "Fearless",      "Flamboyant",  "Forgiving",   "Friendly",   "Frugal",
    "Generous",     "Gentle",        "Hardworking",   "Honest",      "Humble",      "Humorous",   "Idealistic",
    "Imaginative",  "Impatient",     "Independent",   "Intelligent", "Introverted", "Inventive",  "Irritable",
    "Kind",         "Logical",       "Loyal",         "Mature",      "Methodical",  "Modest",     "Motivated",
    "Neat",         "Observant",     "OpenMinded",    "Optimistic",  "Organized",   "Outgoing",   "Passionate",
    "Patient",      "Perceptive",    "Perfectionist", "Persistent",  "Pessimistic", "Playful",    "Polite",
    "Practical",    "Quiet",         "Rational",      "Realistic",   "Reflective",  "Reliable",   "Reserved",
    "Resourceful",  "Respectful",    "Responsible",   "Sensitive",   "Serious",     "Shy",        "Sincere",
    "Sociable",     "Spontaneous",   "StrongWilled",  "Stubborn",    "Sympathetic", "Thoughtful", "Tidy",
    "Trustworthy",  "Understanding", "Versatile",     "Warm",        "Witty",
};
// Compares the count only; the order has to be kept by hand.
static_assert(std::size(kNames) == kPersonalityTraitCount);

}  // namespace

std::string_view TraitName(PersonalityTrait trait) {
    // A negative value would become a huge unsigned index, so the single upper bound below rejects
    // it too.
    const auto index = static_cast<std::size_t>(trait);
    return index < std::size(kNames) ? kNames[index] : "";
}

}  // namespace pitchmoor
