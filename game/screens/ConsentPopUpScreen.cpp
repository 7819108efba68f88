/*
 * Builds a scrolling page of two consent sections at the start of a show and stores the answers
 * when the player agrees. The layout runs from top to bottom: a row or section returns its lower
 * edge, which places the next one. If the text comes out too tall, the whole page is laid out a
 * second time with smaller paragraphs, and only then are the buttons added. The switches write
 * straight into the two toggle members, and the record is left alone until agree copies them into
 * it.
 */
#include "game/screens/ConsentPopUpScreen.h"

#include "BuildSettings.h"
#include "engine/ui/ImageButton.h"
#include "engine/ui/OnOffSwitch.h"
#include "engine/ui/ScrollView.h"
#include "game/SceneNames.h"
#include "game/image/ConsentSheet.h"
#include "game/screens/ConsentButtons.h"
#include "game/screens/OpenWebLink.h"
#include "game/screens/ScreenRecord.h"
#include "game/texts/Translations.h"
#include "game/cloud/UploadRecordToCloud.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace game {

namespace {

constexpr engine::Color backgroundColor{0.99, 0.99, 0.99, 1.0};
constexpr engine::Color textColor{0.2, 0.2, 0.2, 1.0};
constexpr engine::Color linkColor{0.0, 0.45, 0.85, 1.0};
constexpr double textWidthOfVisible = 0.9;
constexpr double headerTopOfVisible = 0.05;
constexpr double gapOfVisible = 0.045;
constexpr double sectionPadding = 36.0;
constexpr double rowGap = 22.0;
// Taken from the switch's own track size, so that the row height and the right-hand alignment
// follow if the switch changes.
constexpr double switchHeight = engine::OnOffSwitch::trackHeight;
constexpr double switchHalfWidth = engine::OnOffSwitch::trackWidth / 2.0;
// Long paragraphs step down to fit above the agree button, never below the smallest readable size.
constexpr double paragraphSize = 27.0;
constexpr double smallestParagraphSize = 20.0;
constexpr double agreeOfVisible = 0.9;
constexpr double agreeHeight = 100.0;
// More than 1 puts the policy buttons below the first screenful, where scrolling reaches them; the
// scroll content is 1.26 visible heights tall to make room.
constexpr double policyRowOfVisible = 1.12;
constexpr double policyScale = 0.85;
constexpr double bandAlpha = 0.6;

engine::TextStyle textStyle(const std::string& text, double fontSize, const std::string& language) {
    engine::TextStyle style;
    style.text = text;
    style.fontSize = fontSize;
    style.color = textColor;
    style.language = language;
    return style;
}

// Placed by its top edge, so the next row can start below its measured height.
double placeFromTop(engine::DisplayList& displayList, engine::NodeHandle handle, double top) {
    // The handle must belong to a live node, since the result is used without a check. With the
    // anchor at the top edge, a node of height 80 placed at 100 returns 180.
    engine::Node& node = *displayList.get(handle);
    node.anchorY = 0.0;
    node.y = top;
    return top + node.height;
}

}  // namespace

// What differs between the two sections. The pointer to member lets the same layout code read and
// write either toggle without knowing which one it has.
struct ConsentPopUpScreen::Section {
    const char* titleKey;
    const char* paragraphKey;
    const char* switchId;
    bool ConsentPopUpScreen::*toggle;
    const char* linkId;
    const char* linkAddress;  // also the link's label, in every language
    engine::Color band;
};

ConsentPopUpScreen::ConsentPopUpScreen(GameContext& context)
    : context(context), consentSheet(context.engine.backend.loadSheet(game::consentSheet())) {}

void ConsentPopUpScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    // The later phase is ignored: building again there would throw away the page and reset the
    // toggles.
    if (phase != engine::Phase::will) return;
    engine::Engine& engine = context.engine;
    passedOn = ScreenParams::from(params);
    // Hidden scenes go before the record is loaded, since a scene may still save its record while
    // it is being removed.
    engine.scenes.removeHidden();
    record = std::make_shared<GameRecord>(loadScreenRecord(context.globalData));
    engine.backend.setBackgroundColor(backgroundColor);
    // Until the first agreement both start on; after it they show what was
    // stored, so agreeing again never turns a refusal into consent.
    const bool hasAgreed = record->get(keys::consentPopUpShownOnce);
    // With an agreement and a stored refusal this gives false || false, so the switch starts off;
    // with no agreement the stored value is not looked at.
    adToggle = !hasAgreed || record->get(keys::consentDataAppodeal);
    measureToggle = !hasAgreed || record->get(keys::consentDataGoogleAnalytics);
    // Set back for a later visit with the same screen object, where the agree button would
    // otherwise do nothing.
    hasLeft = false;
    build();
}

const std::array<ConsentPopUpScreen::Section, 2>& ConsentPopUpScreen::sections() {
    static constexpr std::array<Section, 2> both{{
        {"Advertisement", "advertisement-para", "adToggle", &ConsentPopUpScreen::adToggle, "adPartnerPrivacy",
         settings::adPartnerPrivacyUrl, {0.75, 0.88, 1.0, bandAlpha}},
        {"Measurement", "measurement-para", "measureToggle", &ConsentPopUpScreen::measureToggle,
         "measurementPartnerPrivacy", settings::measurementPartnerPrivacyUrl, {1.0, 0.95, 0.7, bandAlpha}},
    }};
    return both;
}

// The agree button stays near the bottom of the first screenful: where the
// paragraphs would reach it, they take the largest smaller size that fits.
void ConsentPopUpScreen::build() {
    // Top edge of the agree button at its preferred place, as its y is its centre: with a
    // preferred centre of 900 the texts must end by 850.
    const double agreeTop = context.engine.metrics().visibleY(agreeOfVisible) - agreeHeight / 2.0;
    double lowestY = layOutTexts(paragraphSize);
    // The result already includes the gap below the last section, so comparing it with the
    // button's top keeps that gap free. The second layout replaces the first, and the buttons must
    // come after it because they are added to the page it creates.
    if (lowestY > agreeTop) lowestY = layOutTexts(fittingParagraphSize(lowestY - agreeTop));
    addAgreeButton(lowestY);
    addPolicyButtons();
}

// Expects a positive excess. The smaller size may still be too tall, which the caller handles by
// moving the agree button down.
double ConsentPopUpScreen::fittingParagraphSize(double excess) const {
    engine::TextMeasurer& measurer = context.engine.backend.textMeasurer();
    // Heights are measured anew for a size instead of being scaled, because smaller letters can
    // also change where the lines wrap.
    auto paragraphsHeight = [&](double size) {
        double height = 0.0;
        for (const Section& section : sections()) height += measurer.measure(paragraphStyle(section, size)).height;
        return height;
    };
    const double fullHeight = paragraphsHeight(paragraphSize);
    // Steps down by one until enough height is saved or the limit is reached. If the excess is 60
    // and size 26 saves 35 while 25 saves 64, the loop stops at 25; at 20 it stops whatever was
    // saved.
    double size = paragraphSize;
    while (size > smallestParagraphSize && fullHeight - paragraphsHeight(size) < excess) size -= 1.0;
    return size;
}

// Used both for measuring and for drawing, so the size chosen from the measurements holds for the
// text on the page.
engine::TextStyle ConsentPopUpScreen::paragraphStyle(const Section& section, double size) const {
    engine::TextStyle paragraph =
        textStyle(std::string(translate(section.paragraphKey, passedOn.languagePref)), size, passedOn.languagePref);
    // The text column less the padding on both sides: a visible width of 640 gives 576 - 72 = 504.
    paragraph.wrapWidth = textWidthOfVisible * context.engine.metrics().visibleWidth - 2.0 * sectionPadding;
    return paragraph;
}

double ConsentPopUpScreen::layOutTexts(double paragraphFontSize) {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    // Everything built for a visit hangs below this group, so removing it clears the earlier
    // layout before a second pass or a new show draws over it.
    engine.displayList.remove(visit);
    visit = engine.displayList.createGroup(view());

    // Wider than the visible area, so the scroll view reaches past its side edges.
    const double width = 1.2 * metrics.visibleWidth;
    const double left = metrics.visibleX(0.0) - 0.1 * metrics.contentWidth;
    const engine::ScrollView scroll(engine, visit,
                                    {left + width / 2.0, metrics.centerY(), width, metrics.contentHeight, width,
                                     1.26 * metrics.visibleHeight});
    page = engine.displayList.createGroup(scroll.content());
    engine::Node& pageNode = *engine.displayList.get(page);
    // Cancels the scroll view's left edge so that children can be placed by the screen's metrics:
    // with left at -64, a child at x 0 sits at 64 inside the content.
    pageNode.x = -left;
    pageNode.y = 0.0;

    // y carries the running lower edge, with one gap added after the header and after each
    // section.
    double y = addHeader(metrics.visibleY(headerTopOfVisible)) + gapOfVisible * metrics.visibleHeight;
    for (const Section& section : sections())
        y = addSection(section, paragraphFontSize, y) + gapOfVisible * metrics.visibleHeight;
    return y;
}

double ConsentPopUpScreen::addHeader(double top) {
    engine::DisplayList& displayList = context.engine.displayList;
    const engine::ContentMetrics& metrics = context.engine.metrics();
    engine::TextStyle style =
        textStyle(std::string(translate("consent-title", passedOn.languagePref)), 35.0, passedOn.languagePref);
    style.bold = true;
    style.wrapWidth = textWidthOfVisible * metrics.visibleWidth;
    return placeFromTop(displayList, displayList.createText(page, style, metrics.visibleX(0.5), 0.0), top);
}

// Returns the bottom of the section's band.
double ConsentPopUpScreen::addSection(const Section& section, double paragraphFontSize, double top) {
    engine::Engine& engine = context.engine;
    engine::DisplayList& displayList = engine.displayList;
    const engine::ContentMetrics& metrics = engine.metrics();
    const std::string& language = passedOn.languagePref;
    const double textLeft = metrics.visibleX((1.0 - textWidthOfVisible) / 2.0);
    const double textRight = metrics.visibleX((1.0 + textWidthOfVisible) / 2.0);

    // Created ahead of the texts that lie on it, with no height yet: how tall it must be is known
    // only once the paragraph has been placed.
    const engine::NodeHandle band = displayList.createRect(page, metrics.visibleX(0.5), top, metrics.visibleWidth, 0.0);
    displayList.get(band)->fill = engine::Paint::solid(section.band);

    // Shared centre line of the title and the switch, half a switch height below the padding.
    const double rowY = top + sectionPadding + switchHeight / 2.0;
    const engine::NodeHandle title =
        displayList.createText(page, textStyle(std::string(translate(section.titleKey, language)), 35.0, language),
                               textLeft, rowY);
    displayList.get(title)->anchorX = 0.0;
    bool ConsentPopUpScreen::*toggle = section.toggle;
    // The switch starts from the member and writes changes back to it, so the member is the one
    // place that agree has to read. The callback keeps this screen's pointer and must not outlive
    // it.
    engine::OnOffSwitch::create(displayList, page,
                                {section.switchId, textRight - switchHalfWidth, rowY, this->*toggle,
                                 [this, toggle](bool isOn) { this->*toggle = isOn; }});

    engine::TextStyle linkStyle = textStyle(section.linkAddress, 24.0, "en");
    linkStyle.color = linkColor;
    const std::string address = section.linkAddress;
    const engine::NodeHandle link = addTextButton(
        displayList, page,
        {section.linkId, linkStyle, metrics.visibleX(0.5), 0.0,
         [this, address] { openWebLink(context.engine, address, WebLinkMode::askFirst); }});
    // The link starts below the switch's lower edge, not below the title, whose height is not
    // taken into account.
    double y = placeFromTop(displayList, link, rowY + switchHeight / 2.0 + rowGap);

    const engine::NodeHandle paragraph =
        displayList.createText(page, paragraphStyle(section, paragraphFontSize), metrics.visibleX(0.5), 0.0);
    y = placeFromTop(displayList, paragraph, y + rowGap) + sectionPadding;

    engine::Node& bandNode = *displayList.get(band);
    // Anchored at its top edge so the height extends downwards from top to the padding below the
    // paragraph.
    bandNode.anchorY = 0.0;
    bandNode.height = y - top;
    return y;
}

// Near the bottom of the first screenful; lower only if the smallest paragraphs still reached there.
void ConsentPopUpScreen::addAgreeButton(double lowestY) {
    const engine::ContentMetrics& metrics = context.engine.metrics();
    engine::TextStyle label =
        textStyle(std::string(translate("agree-button", passedOn.languagePref)), 30.0, passedOn.languagePref);
    label.color = {1.0, 1.0, 1.0, 1.0};
    // The second value is the highest centre that keeps the button clear of the texts. With a
    // preferred centre of 900, texts ending at 840 leave it at 900, while texts ending at 880 push
    // it to 930.
    const double y = std::max(metrics.visibleY(agreeOfVisible), lowestY + agreeHeight / 2.0);
    addLabelButton(context.engine.displayList, page,
                   {"agreeButton", label, metrics.visibleX(0.5), y, 0.9 * metrics.visibleWidth, agreeHeight, 20.0,
                    {0.2, 0.6, 0.95, 1.0}, {0.13, 0.45, 0.75, 1.0}, {3.0, {0.1, 0.4, 0.7, 1.0}},
                    [this] { agree(); }});
}

// The row's height on the page is a fixed share of the visible height and does not depend on how
// long the sections became.
void ConsentPopUpScreen::addPolicyButtons() {
    engine::DisplayList& displayList = context.engine.displayList;
    const engine::ContentMetrics& metrics = context.engine.metrics();
    struct Policy {
        const char* id;
        const char* defaultFrame;
        const char* overFrame;
        double xOfVisible;
        const char* address;
    };
    static constexpr std::array<Policy, 2> policies{{
        {"privacyPolicy", "privacyPolicyDef", "privacyPolicyOver", 0.25, settings::privacyPolicyUrl},
        {"terms", "termsDef", "termsOver", 0.75, settings::termsUrl},
    }};
    const engine::SheetInfo& info = game::consentSheet();
    for (const Policy& policy : policies) {
        const std::string address = policy.address;
        const engine::ImageButton button = engine::ImageButton::create(
            displayList, page,
            {consentSheet, info.getFrameIndex(policy.defaultFrame), info.getFrameIndex(policy.overFrame), policy.id,
             metrics.visibleX(policy.xOfVisible), metrics.visibleY(policyRowOfVisible),
             [this, address] { openWebLink(context.engine, address, WebLinkMode::askFirst); }});
        engine::Node& node = *displayList.get(button.node());
        node.xScale = node.yScale = policyScale;
    }
}

// One choice per visit: a second tap while the menu comes in does nothing.
void ConsentPopUpScreen::agree() {
    if (hasLeft) return;
    hasLeft = true;
    // Read once, so both consents bear the same date.
    const std::string today = context.engine.backend.device().formatDate();
    record->set(keys::consentPopUpShownOnce, true);
    record->set(keys::consentDataAppodeal, adToggle);
    record->set(keys::consentDataAppodealDate, today);
    record->set(keys::consentDataGoogleAnalytics, measureToggle);
    record->set(keys::consentDataGoogleAnalyticsDate, today);
    // Measurement is started here only if its switch is on at the moment of agreeing.
    if (measureToggle) context.globalData.analytics->start();
    // Stored before the upload begins and the menu comes in, so the saved choice does not wait for
    // either.
    saveScreenRecord(context.globalData, *record);
    uploadRecordToCloud(context, record);
    context.engine.scenes.gotoScene(sceneNames::menuScreen, engine::SceneEffect::fromBottom, 500,
                                    passedOn.sceneParams());
}

}  // namespace game
