// Rules of the forms layer that need no window: twips, centring, mask texts,
// the progress text, the error box text, the prompter seam and its fake.

#include <gtest/gtest.h>

#include "platform/forms/MaskedEdit.h"
#include "platform/forms/Placement.h"
#include "platform/forms/ProgressBox.h"
#include "platform/forms/Twips.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/platform/forms/FormsTestSupport.h"

// Feeds tables of inputs to the forms and sys functions that work without a window and compares
// each result with a literal value. A style number is followed from its button set, icon and
// default to the answer Escape gives. Those rules then meet in the prompter test, where
// sys::msgBox and sys::inputBox ask whatever prompter is installed at that moment. There the fake
// must outlive the scope that installs it, because its records are read after the scope has
// closed. EXPECT lets the remaining rows run after a mismatch, so rows stream their input to say
// which one failed.
TEST(Twips, PixelsForTwips)
{
    struct Row { double twips; double dpi; int px; };
    // A twip is 1/1440 inch, so the pixels are twips * dpi / 1440, rounded to the nearest whole. 7
    // twips at 96 dpi give 0.47 and so 0, 8 give 0.53 and so 1. A half goes away from zero on both
    // sides: 22.5 gives 1.5 and so 2, -22.5 gives -2, where adding 0.5 and rounding down would
    // give -1.
    const Row rows[] = {
        {15, 96, 1},      {1440, 96, 96},   {0, 96, 0},       {7, 96, 0},
        {8, 96, 1},       {22.5, 96, 2},    {-15, 96, -1},    {-22.5, 96, -2},
        {495, 96, 33},    {8220, 96, 548},  {5655, 96, 377},  {1440, 120, 120},
        {15, 144, 2},     {1440, 192, 192}, {400, 96, 27},    {6510, 96, 434},
    };
    for (const Row& r : rows)
        EXPECT_EQ(forms::twipsToPixels(r.twips, r.dpi), r.px) << r.twips << " twips at " << r.dpi;
    EXPECT_DOUBLE_EQ(forms::pixelsToTwips(1, 96), 15.0);
    EXPECT_DOUBLE_EQ(forms::pixelsToTwips(120, 120), 1440.0);
}

TEST(Placement, CentredOverOwner)
{
    struct Row { QRect owner; QSize size; QPoint topLeft; };
    // The corner is the owner's corner plus half the difference in size: 100 + (800 - 400) / 2 =
    // 300. Nothing is clamped here, which is why -300 is a valid result; keptInside does that
    // separately. A difference of -1 halves to 0, not to -1, so a window one pixel larger than its
    // owner keeps the owner's corner.
    const Row rows[] = {
        {{100, 50, 800, 600}, {400, 300}, {300, 200}},
        {{100, 50, 800, 600}, {800, 600}, {100, 50}},
        // Twice as wide: the left edge half the owner's width left of the owner's.
        {{100, 50, 800, 600}, {1600, 600}, {-300, 50}},
        {{0, 0, 1024, 768}, {1025, 769}, {0, 0}},
        {{10, 10, 300, 200}, {301, 100}, {10, 60}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(forms::centredTopLeft(r.owner, r.size), r.topLeft);
}

TEST(MaskedEditRules, FormMasksToQtMasksAndEmptyTexts)
{
    struct Row { QString vb; QString qt; QString empty; };
    const Row rows[] = {
        {"##.##.####", "00.00.0000;_", "__.__.____"},
        {"99/99/9999", "00/00/0000;_", "__/__/____"},
        {"##:##", "00:00;_", "__:__"},
        {"#.###", "0.000;_", "_.___"},
        {"(###) ###-####", "(000) 000-0000;_", "(___) ___-____"},
        {">?" "?-&&", ">aa-xx;_", "__-__"},
        {"\\A#", "\\A0;_", "A_"},
        {"", "", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(forms::MaskedEdit::qtInputMask(r.vb), r.qt) << r.vb.toStdString();
        EXPECT_EQ(forms::MaskedEdit::emptyTextOf(r.vb), r.empty) << r.vb.toStdString();
    }
}

TEST(Progress, PercentText)
{
    struct Row { double f; bool exact; QString caption; QString text; };
    // The share is rounded to a whole percent, and unless exact is set a result of 0 is raised to
    // 1, so 0.004 reads 1% or 0% depending on the flag. 0.455 makes 45.5 and rounds up to 46. The
    // brackets appear only with a caption.
    const Row rows[] = {
        {0.004, false, {}, "1%"},  {0.004, true, {}, "0%"},   {0.0, false, {}, "1%"},
        {0.0, true, {}, "0%"},     {0.005, true, {}, "1%"},   {0.5, false, {}, "50%"},
        {1.0, false, {}, "100%"},  {0.454, false, "Kayıt", "45% (Kayıt)"},
        {0.455, true, "x", "46% (x)"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(forms::progressText(r.f, r.exact, r.caption), r.text) << r.f;
}

TEST(ErrorBoxText, LinesCaptionsAndEnding)
{
    const QString t = sys::errorBoxText("Konaklik", "Frm_Password:Form_Load", -2147217900, "Bağlantı yok");
    EXPECT_EQ(t, QStringLiteral(" HATA OLUSAN \r\n\r\n"
                                " Program Adi    : Konaklik\r\n"
                                " Rutin Adi      : Frm_Password:Form_Load\r\n"
                                " Hata Kodu      : -2147217900\r\n"
                                " Hata Aciklamasi: \r\n"
                                "Bağlantı yok\r\n"));
    // The split gives the heading at index 0, an empty line at 1, the four captions at 2 to 5 and
    // the description at 6. indexOf finds the first colon, so the one inside the routine's name
    // does not disturb the column check.
    const QStringList lines = t.split("\r\n");
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(lines[i].indexOf(':'), 16) << i;  // 18-wide captions
    // An empty description leaves line 7 empty; the text still ends with CR LF.
    EXPECT_TRUE(sys::errorBoxText("Konaklik", "x", 3265, "").endsWith(" Hata Aciklamasi: \r\n\r\n"));
    EXPECT_EQ(sys::errorBoxTitle(), "Genel HATA");
    EXPECT_EQ(sys::styleButtons(sys::errorBoxStyle), sys::vbOKCancel);
    EXPECT_EQ(sys::styleIcon(sys::errorBoxStyle), sys::vbCritical);
    EXPECT_EQ(sys::defaultAnswer(sys::errorBoxStyle), sys::vbOK);
}

TEST(PrompterStyles, ButtonSetsDefaultsAndEscape)
{
    using namespace sys;
    // An esc of nullopt means that Escape gives no answer for this button set and the user has to
    // choose a button.
    struct Row { int style; QList<int> answers; int def; std::optional<int> esc; };
    const Row rows[] = {
        {vbOKOnly, {vbOK}, vbOK, vbOK},
        {vbOKCancel | vbCritical, {vbOK, vbCancel}, vbOK, vbCancel},
        {vbAbortRetryIgnore, {vbAbort, vbRetry, vbIgnore}, vbAbort, std::nullopt},
        {vbAbortRetryIgnore | vbDefaultButton2, {vbAbort, vbRetry, vbIgnore}, vbRetry, std::nullopt},
        {vbYesNoCancel | vbDefaultButton3, {vbYes, vbNo, vbCancel}, vbCancel, vbCancel},
        {vbYesNo | vbQuestion | vbDefaultButton2, {vbYes, vbNo}, vbNo, std::nullopt},
        {vbRetryCancel | vbExclamation, {vbRetry, vbCancel}, vbRetry, vbCancel},
        // A default past the last button falls back to the first.
        {vbOKOnly | vbDefaultButton3, {vbOK}, vbOK, vbOK},
        {vbYesNo | vbSystemModal | vbInformation, {vbYes, vbNo}, vbYes, std::nullopt},
    };
    for (const Row& r : rows) {
        // buttonAnswers and escapeAnswer are given the bare button set, so styleButtons first
        // takes the icon, default and modal flags off. defaultAnswer needs the whole style,
        // because the default button's number is one of those flags.
        EXPECT_EQ(buttonAnswers(styleButtons(r.style)), r.answers) << r.style;
        EXPECT_EQ(defaultAnswer(r.style), r.def) << r.style;
        EXPECT_EQ(escapeAnswer(styleButtons(r.style)), r.esc) << r.style;
    }
    EXPECT_TRUE(styleSystemModal(vbYesNo | vbSystemModal));
    const QStringList captions = {answerCaption(vbOK), answerCaption(vbCancel), answerCaption(vbAbort),
                                  answerCaption(vbRetry), answerCaption(vbIgnore), answerCaption(vbYes),
                                  answerCaption(vbNo)};
    EXPECT_EQ(captions, QStringList({"Tamam", "İptal", "Durdur", "Yeniden Dene", "Yoksay", "Evet", "Hayır"}));
}

TEST(PrompterFilters, VbFilterStringsBecomeQtFilters)
{
    // The photo filters: the caption stays as written, JPEG pictures in both spellings.
    EXPECT_EQ(sys::vbFilters("Resim Dosyaları (*.bmp;*.jpg)|*.bmp;*.jpg"),
              QStringList({"Resim Dosyaları (*.bmp;*.jpg) (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG)"}));
    // The text alternates caption and patterns, parted by a bar. Only the pattern half is split at
    // semicolons, so the comma in this caption stays as it is.
    EXPECT_EQ(sys::vbFilters("Resim Dosyaları (*.bmp,*.jpg)|*.bmp;*.jpg"),
              QStringList({"Resim Dosyaları (*.bmp,*.jpg) (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG)"}));
    EXPECT_EQ(sys::vbFilters("Foto|*.JPEG"), QStringList({"Foto (*.jpg *.JPG *.jpeg *.JPEG)"}));
    EXPECT_EQ(sys::vbFilters("Excel Dosyaları|*.XLS;*.XLSX"),
              QStringList({"Excel Dosyaları (*.xls *.XLS *.xlsx *.XLSX)"}));
    // The pattern *.* turns into a plain *, since by wildcard rules the dot would be required and
    // names without an extension would be left out.
    EXPECT_EQ(sys::vbFilters("Tüm Dosyalar (*.*)|*.*|Text Dosyalar(*.txt)|*.txt"),
              QStringList({"Tüm Dosyalar (*.*) (*)", "Text Dosyalar(*.txt) (*.txt *.TXT)"}));
    EXPECT_TRUE(sys::vbFilters("").isEmpty());
}

TEST(ScriptedPrompter, AnswersInOrderAndRecordsWhatWasAsked)
{
    sys::ScriptedPrompter fake;
    {
        sys::ScopedPrompter use(sys::setPrompter, fake);
        fake.answerMessage(sys::vbNo);
        fake.answerInput(QStringLiteral("Adı"));
        // A nullopt stands for a cancelled input. sys::inputBox turns it into an empty string, so
        // its callers cannot tell cancel from an empty entry.
        fake.answerInput(std::nullopt);
        fake.answerSaveFile("/tmp/Rapor.pdf", 2);

        EXPECT_EQ(sys::msgBox("Silinsin mi?", sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, "Uyarı"),
                  sys::vbNo);
        EXPECT_EQ(sys::inputBox("Sutun başlığını yazınız :"), "Adı");
        EXPECT_EQ(sys::inputBox("Sutun başlığını yazınız :", "Başlık", "eski"), "");  // cancelled
        const sys::FileChoice saved =
            sys::prompter().saveFile({"Rapor Kayıt", {}, "Rapor", {"Word (*.doc)", "Excel (*.xls)", "Pdf (*.pdf)"}, 0,
                                      false, {}, nullptr});
        EXPECT_EQ(saved.path, "/tmp/Rapor.pdf");
        EXPECT_EQ(saved.filterIndex, 2);
        // Nothing prepared: the default button, and cancel for dialogs.
        EXPECT_EQ(sys::msgBox("Devam?", sys::vbOKCancel | sys::vbDefaultButton2), sys::vbCancel);
        EXPECT_EQ(sys::prompter().folder({"YEDEKLENECEK DİZİNİNİ SEÇİNİZ", {}, nullptr}), "");
        EXPECT_EQ(sys::prompter().errorBox({"Konaklik", "GetSprText", 13, "Tür uyuşmazlığı", nullptr}), sys::vbOK);
        EXPECT_EQ(sys::msgBox("Bilgi"), sys::vbOK);
    }
    // Four requests had a prepared answer and four had none. This is an ASSERT because the lines
    // below index into the records.
    ASSERT_EQ(fake.count(), 8);
    const auto& first = fake.records().at(0);
    EXPECT_EQ(first.kind, sys::ScriptedPrompter::Kind::Message);
    EXPECT_EQ(first.title, "Uyarı");
    EXPECT_EQ(first.text, "Silinsin mi?");
    EXPECT_EQ(first.buttons, sys::vbYesNo);
    EXPECT_EQ(first.icon, sys::vbQuestion);
    // The default button is counted from 1, unlike filterIndex, which counts from 0.
    EXPECT_EQ(first.defaultButton, 2);
    EXPECT_EQ(first.answer, sys::vbNo);
    EXPECT_EQ(fake.records().at(1).title, "Konaklik");  // no title: the program's
    EXPECT_EQ(fake.records().at(2).defaultText, "eski");
    EXPECT_EQ(fake.records().at(3).file.title, "Rapor Kayıt");
    EXPECT_FALSE(fake.records().at(3).file.confirmOverwrite);
    const auto& err = fake.records().at(6);
    EXPECT_EQ(err.kind, sys::ScriptedPrompter::Kind::ErrorBox);
    EXPECT_EQ(err.title, "Genel HATA");
    EXPECT_TRUE(err.text.contains(" Rutin Adi      : GetSprText\r\n"));
    EXPECT_EQ(err.error.number, 13);
    EXPECT_EQ(fake.last().title, "Konaklik");
    // The four without a prepared answer are the "Devam?" message, the folder, the error box and
    // "Bilgi". A pending count of 0 shows that no prepared answer was left over.
    EXPECT_EQ(fake.unanswered(), 4);
    EXPECT_EQ(fake.pending(), 0);

    // The scope is over: the default answers are back, the fake hears nothing more.
    EXPECT_EQ(sys::msgBox("Sonra", sys::vbYesNo | sys::vbDefaultButton2), sys::vbNo);
    EXPECT_EQ(fake.count(), 8);
}

TEST(Placement, KeptInsideTheAvailableArea)
{
    // Area, outer size (frame included), wanted top-left → the corner kept.
    struct Row { QRect area; QSize outer; QPoint wanted; QPoint kept; };
    // The largest corner allowed is the area's far edge less the window's size: 1366 - 900 = 466
    // and 728 - 500 = 228. When the window is taller than the area that limit is negative (728 -
    // 900 = -172), and the area's own top wins. The last row shows that the near limit is the
    // area's corner, 40, and not 0.
    const Row rows[] = {
        {{0, 0, 1366, 728}, {400, 300}, {300, 200}, {300, 200}},
        // Centred over a smaller owner near the left: never negative.
        {{0, 0, 1366, 728}, {900, 500}, {-120, 100}, {0, 100}},
        {{0, 0, 1366, 728}, {900, 500}, {600, 300}, {466, 228}},
        // Taller than the area: the caption stays on the screen.
        {{0, 0, 1024, 728}, {800, 900}, {112, -86}, {112, 0}},
        {{0, 40, 1366, 728}, {400, 300}, {10, 0}, {10, 40}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(forms::keptInside(r.area, r.outer, r.wanted), r.kept) << r.wanted.x() << ',' << r.wanted.y();
}
