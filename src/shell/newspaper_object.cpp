/*
 * Lays out a tilted newspaper page once and lets SetNewspaper swap its picture, headline and
 * subtitle. The Ref and Label calls in the constructor store the pointers that the setter writes
 * through, so later news reuses the same nodes.
 */
#include "shell/newspaper_object.h"

#include "shell/kit/basics.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kPictureWidth = 816;
constexpr float kTilt = -2;

}  // namespace

NewspaperObject::NewspaperObject(Node& node) : Component(node) {
    Node* paper = nullptr;
    // The picture is 816 by 544, and the card, with 40 of padding on either side, is 896 wide.
    Mount(node, Card(Label(Term("shell_newspaper_name"), kHeading.In(kInk).Centered().OneLine()),
                     Line(Divider().Height(kLine).Grow(), Label(Term("shell_newspaper_tagline"), kLabel.In(kSoftInk)),
                          Divider().Height(kLine).Grow()),
                     Label(_newspaperTitle, kTitle.In(kInk).Centered().Lines(3)).Named("newspaper_title"),
                     Picture({}).Size(kPictureWidth, kPictureWidth * 2 / 3).Radius(kSmallGap).Ref(_newsImage),
                     Label(_newspaperSubtitle, kBody.In(kSoftInk).Centered().Lines(5)))
                    .Width(kPictureWidth + 2 * kCardPadding)
                    .Gap(kGap)
                    .Fill(kPaper)
                    .Radius(kSmallGap)
                    .Ref(paper));
    paper->localRotation = kTilt;
}

void NewspaperObject::SetNewspaper(NewsType newsType, const std::string& title, const std::string& subtitle) {
    // The path ends in the news type's name, so renaming a type means renaming its picture too.
    _newsImage->picture = "News images/" + std::string(NameOf(newsType));
    _newspaperTitle->SetText(title);
    _newspaperSubtitle->SetText(subtitle);
}

}  // namespace pitchmoor
