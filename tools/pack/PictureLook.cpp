/*
 * Checks the look words of a recipe line and stores them in a PictureLook. PictureLook::parse
 * chooses the kind from the first word, then a helper checks the word count before the names,
 * asking the painters and figure tables what they know. Names are thus checked before painting,
 * and a refused look comes with a reason.
 */
#include "tools/pack/PictureLook.h"

#include "tools/pack/EffectPainter.h"
#include "tools/pack/FigureBody.h"
#include "tools/pack/FigurePainter.h"
#include "tools/pack/FigurePose.h"
#include "tools/pack/IconPainter.h"
#include "tools/pack/SceneryPainter.h"

namespace {

// The caller has already looked the name up and passes the answer as known. The count is tested
// first, so a line with no name is reported as too short and words[1] is not read.
bool named(const std::vector<std::string>& words, size_t count, bool known, PictureLook& out, std::string& reason)
{
    if (words.size() != count) {
        reason = "expected " + std::to_string(count - 1) + " word(s) after " + words[0];
        return false;
    }
    if (!known) {
        reason = "unknown " + words[0] + " " + words[1];
        return false;
    }
    out.shape = words[1];
    return true;
}

bool figure(const std::vector<std::string>& words, bool withPose, PictureLook& out, std::string& reason)
{
    const size_t count = withPose ? 4 : 3;
    if (words.size() != count) {
        reason = withPose ? "expected: figure BODY HELD POSE" : "expected: portrait BODY HELD";
        return false;
    }
    // The pose is looked up just for figures, since a portrait line has no fourth word. The
    // painters later dereference the results of these body and pose lookups, so unknown names must
    // stop here.
    if (!FigureBody::named(words[1]) || !FigurePainter::knowsHeld(words[2])
        || (withPose && !FigurePose::named(words[3]))) {
        reason = "unknown " + words[0] + " " + words[1] + " " + words[2] + (withPose ? " " + words[3] : "");
        return false;
    }
    out.shape = words[1];
    out.held = words[2];
    out.pose = withPose ? words[3] : "stand";
    return true;
}

bool effect(const std::vector<std::string>& words, PictureLook& out, std::string& reason)
{
    if (words.size() < 2 || words.size() > 3) {
        reason = "expected: effect NAME [STAGE]";
        return false;
    }
    if (!EffectPainter::knows(words[1])) {
        reason = "unknown effect " + words[1];
        return false;
    }
    // The stage must be a single digit from 1 to 3, so "0", "4" and "12" are refused.
    if (words.size() == 3 && (words[2].size() != 1 || words[2][0] < '1' || words[2][0] > '3')) {
        reason = "bad effect stage " + words[2];
        return false;
    }
    out.shape = words[1];
    // Subtracting '0' turns the digit into its number, '3' into 3; a line without a stage gets the
    // first one.
    out.stage = words.size() == 3 ? words[2][0] - '0' : 1;
    return true;
}

} // namespace

bool PictureLook::parse(const std::vector<std::string>& words, PictureLook& out, std::string& reason)
{
    // Resets whatever out held, so a reused object keeps no old words, and an empty list leaves
    // the default panel.
    out = PictureLook();
    if (words.empty()) {
        return true;
    }
    const std::string& kind = words[0];
    // Guards the lookups below: with the kind alone on the line, && skips the call that would read
    // words[1].
    const bool known = words.size() > 1;
    if (kind == "symbol") {
        out.kind = Kind::Symbol;
        return named(words, 2, known && IconPainter::knowsSymbol(words[1]), out, reason);
    }
    if (kind == "icon") {
        out.kind = Kind::Icon;
        return named(words, 2, known && IconPainter::knowsIcon(words[1]), out, reason);
    }
    if (kind == "scenery") {
        out.kind = Kind::Scenery;
        return named(words, 2, known && SceneryPainter::knows(words[1]), out, reason);
    }
    if (kind == "effect") {
        out.kind = Kind::Effect;
        return effect(words, out, reason);
    }
    if (kind == "figure" || kind == "portrait") {
        out.kind = kind == "figure" ? Kind::Figure : Kind::Portrait;
        return figure(words, kind == "figure", out, reason);
    }
    reason = "unknown look " + kind;
    return false;
}
