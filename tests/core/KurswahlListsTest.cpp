/*
 * Checks the functions that keep a Kurswahl and its subject lists in step when a control changes.
 * A setter changes the choice in place, empties exams whose subject is no longer offered, and
 * returns the lists that fit the result. Separate tests cover which boxes are locked, how a
 * subject picked twice is settled, and which LK codes the lists show. The last one follows LK
 * changes through a FollowedLks, which remembers the LKs the exam lists were last built for.
 */
#include "core/KurswahlLists.h"

#include "tests/support/KurswahlFixtures.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

// The choice as a fresh sheet gives it: every code "NB".
Kurswahl freshSheetWahl()
{
    Kurswahl wahl;
    wahl.lk1 = wahl.lk2 = wahl.pf3 = wahl.pf4 = wahl.pf5 = "NB";
    return wahl;
}

// Works the lists out afresh from the changed choice. Equality shows that the returned offer
// belongs to the final state, after the withdrawals, and not to the state before them.
void expectOfferOf(const Kurswahl& wahl, const OfferedSubjects& offered)
{
    const OfferedSubjects expected = offeredSubjects(wahl);
    EXPECT_EQ(offered.lk1, expected.lk1);
    EXPECT_EQ(offered.lk2, expected.lk2);
    EXPECT_EQ(offered.pf3, expected.pf3);
    EXPECT_EQ(offered.pf4, expected.pf4);
    EXPECT_EQ(offered.pf5, expected.pf5);
}

// The change works on a copy of before and returns its offer; after is the choice expected once it
// has run.
struct ChangeCase {
    const char* name;
    Kurswahl before;
    std::function<OfferedSubjects(Kurswahl&)> change;
    Kurswahl after;
};

// The expected choice is compared as a whole, so a control that also alters something its row does
// not mention fails. Most rows start from the example, which keeps the intended difference
// visible.
TEST(KurswahlListsTest, ControlsChangeTheChoiceAndWithdrawWhatIsNoLongerOffered)
{
    // The worked example: LK "Deu" and "PI", exams "Mat", "Ge", oral "Eng", physics, religion.
    const Kurswahl example = exampleWahl();
    const ChangeCase cases[] = {
        {"biology withdraws physics", changed(example, [](Kurswahl& w) { w.pf4 = "Phy"; }),
         [](Kurswahl& w) { return setPhysik(w, false); },
         changed(example,
                 [](Kurswahl& w) {
                     // Both effects are expected from one call: the box changes, and the exam that
                     // held "Phy" becomes empty instead of moving on to another subject.
                     w.pf4.clear();
                     w.physik = false;
                 })},
        {"physics withdraws biology",
         changed(example,
                 [](Kurswahl& w) {
                     // "Bio" can stand as third exam while biology is taken. The expected choice
                     // is the example itself, with physics taken and that exam emptied.
                     w.pf3 = "Bio";
                     w.physik = false;
                 }),
         [](Kurswahl& w) { return setPhysik(w, true); }, changed(example, [](Kurswahl& w) { w.pf3.clear(); })},
        {"religion drops ethics and withdraws it",
         changed(example,
                 [](Kurswahl& w) {
                     // The expected choice has religion taken and ethics off again, because both
                     // come from the example; only the emptied fourth exam differs from it.
                     w.religion = false;
                     w.ethik = true;
                     w.pf4 = "Ethik";
                 }),
         [](Kurswahl& w) { return setReligion(w, true); }, changed(example, [](Kurswahl& w) { w.pf4.clear(); })},
        {"dropping religion withdraws it and leaves ethics off", changed(example, [](Kurswahl& w) { w.pf4 = "Reli"; }),
         [](Kurswahl& w) { return setReligion(w, false); },
         changed(example,
                 [](Kurswahl& w) {
                     // Dropping religion does not take ethics in its place: both boxes end up off
                     // and the denomination is open again.
                     w.pf4.clear();
                     w.religion = false;
                 })},
        {"ethics drops religion", example, [](Kurswahl& w) { return setEthik(w, true); },
         changed(example,
                 [](Kurswahl& w) {
                     w.religion = false;
                     w.ethik = true;
                 })},
        {"dropping ethics leaves religion off",
         changed(example,
                 [](Kurswahl& w) {
                     w.religion = false;
                     w.ethik = true;
                 }),
         [](Kurswahl& w) { return setEthik(w, false); }, changed(example, [](Kurswahl& w) { w.religion = false; })},
        {"dropping French drops voluntary French and withdraws it",
         changed(example,
                 [](Kurswahl& w) {
                     // Voluntary French depends on French being taken, so one call must clear both
                     // boxes as well as the exam. The reverse does not hold: the next row takes
                     // French and expects the voluntary box to stay off.
                     w.franzBelegt = true;
                     w.franzFreiwillig = true;
                     w.pf5 = "Franz";
                 }),
         [](Kurswahl& w) { return setFranzBelegt(w, false); }, changed(example, [](Kurswahl& w) { w.pf5.clear(); })},
        {"taking French leaves voluntary French to the user", example,
         [](Kurswahl& w) { return setFranzBelegt(w, true); },
         changed(example, [](Kurswahl& w) { w.franzBelegt = true; })},
        {"a presentation withdraws the second LK from the fifth exam",
         changed(example,
                 [](Kurswahl& w) {
                     // The kind decides whether an LK may be the fifth exam: "PI" can stand there
                     // under a BLL, but not under a presentation.
                     w.pf5 = "PI";
                     w.artPf5 = ArtPf5::BLL;
                 }),
         [](Kurswahl& w) { return setArtPf5(w, ArtPf5::Praesentation); },
         changed(example,
                 [](Kurswahl& w) {
                     w.pf5.clear();
                     w.artPf5 = ArtPf5::Praesentation;
                 })},
        {"a special learning achievement keeps every exam", example,
         [](Kurswahl& w) { return setArtPf5(w, ArtPf5::BLL); },
         changed(example, [](Kurswahl& w) { w.artPf5 = ArtPf5::BLL; })},
        {"the first LK as an exam subject is withdrawn", changed(example, [](Kurswahl& w) { w.pf3 = "Deu"; }),
         withdrawUnoffered, changed(example, [](Kurswahl& w) { w.pf3.clear(); })},
        {"empty rows of a fresh sheet stay", freshSheetWahl(), [](Kurswahl& w) { return setPhysik(w, false); },
         changed(freshSheetWahl(), [](Kurswahl& w) { w.physik = false; })},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The setters change their argument, so the table row is copied first.
        Kurswahl wahl = c.before;
        const OfferedSubjects offered = c.change(wahl);
        EXPECT_EQ(wahl, c.after);
        expectOfferOf(wahl, offered);
    }
}

// Religion can be changed while ethics is off, ethics while religion is off, and voluntary French
// while French is taken. The last row ticks both denominations directly, and then each locks the
// other.
TEST(KurswahlListsTest, BoxesLockEachOtherWhileTaken)
{
    struct Case {
        bool religion, ethik, franzBelegt;
        bool religionChangeable, ethikChangeable, franzFreiwilligChangeable;
    };
    const Case cases[] = {
        {false, false, false, true, true, false},
        {true, false, false, true, false, false},
        {false, true, true, false, true, true},
        {true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        Kurswahl wahl;
        wahl.religion = c.religion;
        wahl.ethik = c.ethik;
        wahl.franzBelegt = c.franzBelegt;
        SCOPED_TRACE(testing::Message() << "religion " << c.religion << ", ethics " << c.ethik << ", French "
                                        << c.franzBelegt);
        EXPECT_EQ(canChangeReligion(wahl), c.religionChangeable);
        EXPECT_EQ(canChangeEthik(wahl), c.ethikChangeable);
        EXPECT_EQ(canChangeFranzFreiwillig(wahl), c.franzFreiwilligChangeable);
    }
}

// The list just used keeps its subject, and the other exam lists lose it. With "Mat" in all three
// and Pf3 picked, the result is "Mat", "", "".
TEST(KurswahlListsTest, PickedExamSubjectLeavesTheOtherExamLists)
{
    struct Case {
        ExamList picked;
        std::string pf3, pf4, pf5;
        std::string pf3After, pf4After, pf5After;
    };
    // The last row has no duplicate and must come back unchanged.
    const Case cases[] = {
        {ExamList::Pf4, "Ge", "Ge", "Eng", "", "Ge", "Eng"},     {ExamList::Pf3, "Ge", "Ge", "Eng", "Ge", "", "Eng"},
        {ExamList::Pf5, "Mat", "Ge", "Mat", "", "Ge", "Mat"},    {ExamList::Pf3, "Mat", "Mat", "Mat", "Mat", "", ""},
        {ExamList::Pf4, "Mat", "Ge", "Eng", "Mat", "Ge", "Eng"},
    };
    for (const Case& c : cases) {
        Kurswahl wahl = exampleWahl();
        wahl.pf3 = c.pf3;
        wahl.pf4 = c.pf4;
        wahl.pf5 = c.pf5;
        keepExamSubjectOnce(wahl, c.picked);
        SCOPED_TRACE(c.pf3 + " " + c.pf4 + " " + c.pf5);
        EXPECT_EQ(wahl.pf3, c.pf3After);
        EXPECT_EQ(wahl.pf4, c.pf4After);
        EXPECT_EQ(wahl.pf5, c.pf5After);
    }
}

// A code outside its own LK list is shown as empty. "PI" and "Mat" are both LK courses but stand
// in each other's list here, and the lower-case row shows that case matters.
TEST(KurswahlListsTest, LkListsShowOnlyTheirOwnCourses)
{
    struct Case {
        const char* lk1;
        const char* lk2;
        const char* listedLk1;
        const char* listedLk2;
    };
    const Case cases[] = {
        {"Deu", "PI", "Deu", "PI"}, {"Eng", "ET", "Eng", "ET"}, {"Mat", "GMT", "Mat", "GMT"},
        {"Phy", "MB", "Phy", "MB"}, {"NB", "NB", "", ""},       {"", "", "", ""},
        {"Bio", "Deu", "", ""},     {"PI", "Mat", "", ""},      {"deu", "pi", "", ""},
    };
    for (const Case& c : cases) {
        Kurswahl wahl;
        wahl.lk1 = c.lk1;
        wahl.lk2 = c.lk2;
        EXPECT_EQ(listedLk1(wahl), c.listedLk1) << c.lk1;
        EXPECT_EQ(listedLk2(wahl), c.listedLk2) << c.lk2;
        // Following starts from the listed codes, so an unlisted LK such as "Bio" is remembered as
        // empty and not by its code.
        const FollowedLks followed = followedLks(wahl);
        EXPECT_EQ(followed.lk1, c.listedLk1);
        EXPECT_EQ(followed.lk2, c.listedLk2);
    }
}

// followLk1 and followLk2 compare the choice with followed. A different LK updates followed,
// withdraws exams and returns the new lists; the same LK returns nothing and leaves the choice
// alone.
TEST(KurswahlListsTest, ExamListsFollowOnlyAnotherLk)
{
    Kurswahl wahl = exampleWahl();
    FollowedLks followed = followedLks(wahl);

    // The example has "Mat" as third exam, so making it the first LK must empty that exam, while
    // "Ge" does not clash and stays.
    wahl.lk1 = "Mat";
    const std::optional<OfferedSubjects> afterMat = followLk1(wahl, followed);
    ASSERT_TRUE(afterMat.has_value());
    EXPECT_EQ(followed.lk1, "Mat");
    EXPECT_EQ(wahl.pf3, "") << "the new first LK leaves the exams";
    EXPECT_EQ(wahl.pf4, "Ge");
    expectOfferOf(wahl, *afterMat);

    wahl.pf3 = "Deu";
    EXPECT_FALSE(followLk1(wahl, followed).has_value()) << "the same LK again";
    EXPECT_EQ(wahl.pf3, "Deu");

    // Under a BLL the fifth exam may be the second LK, so "PI" is valid until "ET" replaces it as
    // LK; then it is neither an LK nor otherwise offered there.
    wahl.artPf5 = ArtPf5::BLL;
    wahl.pf5 = "PI";
    wahl.lk2 = "ET";
    const std::optional<OfferedSubjects> afterEt = followLk2(wahl, followed);
    ASSERT_TRUE(afterEt.has_value());
    EXPECT_EQ(followed.lk2, "ET");
    EXPECT_EQ(wahl.pf5, "") << "the former second LK leaves the fifth exam";
    expectOfferOf(wahl, *afterEt);
    EXPECT_FALSE(followLk2(wahl, followed).has_value());
}

} // namespace
