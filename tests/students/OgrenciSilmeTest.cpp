/*
 * Drives OgrenciSil, the student form's delete command, without a window and checks what it leaves
 * in the year file, the archive file and the photo folders. Set-up gives both files the same two
 * students and photos, so a delete that reaches the wrong file or the wrong student shows up. A
 * scripted prompter stands in for message boxes: a test queues the answer first, calls the
 * command, then reads what was asked. The returned notice is compared with the box texts, and row
 * counts, photo lists and whole-table dumps show what was removed.
 */
#include "students/OgrenciSilme.h"
#include "tests/students/PanelFixture.h"

#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace students;

namespace studenttest {

namespace {
using testsupport::kYil;
}

class OgrenciSilmeTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        for (bool a : {false, true}) {
            // Three items here against the default two for student 8, so the item counts of the
            // two differ.
            ogrenci(dosya(a), 7, 1007, "Ali", "Yılmaz", 3);
            ogrenci(dosya(a), 8, 1008, "Veli", "Kaya");
            fotograf(7, a, kYil);
            // The fixture writes JPEG data whatever the extension, so this second file differs
            // from the first in name alone; a delete has to take both.
            fotograf(7, a, kYil, QStringLiteral("bmp"));
            fotograf(8, a, kYil);
        }
        p_.reset(new sys::ScriptedPrompter);
        // Built on *p_, so the prompter must exist first; TearDown releases the two in the
        // opposite order.
        kullan_.reset(new sys::ScopedPrompter(sys::setPrompter, *p_));
    }
    void TearDown() override
    {
        kullan_.reset();
        p_.reset();
        PanelFixture::TearDown();
    }
    static KomutBaglami baglam(qint64 yuklu, const QString& kutu)
    {
        KomutBaglami b;
        b.yukluNo = yuklu;
        b.kutuMetni = kutu;
        return b;
    }
    std::unique_ptr<sys::ScriptedPrompter> p_;
    // Declared after p_ so that it is also destroyed first if TearDown does not get to reset it.
    std::unique_ptr<sys::ScopedPrompter> kullan_;
};

// Every way "&Sil" can end: what it asks or says itself, what it tells the
// screen, and what is left.
TEST_F(OgrenciSilmeTest, SilmeDurumlari)
{
    struct Durum {
        const char* ad;
        KomutBaglami b;
        bool yetki;
        std::optional<int> cevap;  // the answer to the question, when it is asked
        bool silinir;
        QString kutu;              // the last box it shows itself ("" none)
        QString bildirim;          // what it tells the screen
    };
    const QString yetkiYok =
        QStringLiteral("Programda değişiklik yapma yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz.");
    // The rows share one fixture, and "Evet" must stay last: it removes student 7, whom the
    // earlier rows need in place. Its box text " 7 " also shows that blanks around the number do
    // not matter.
    const std::vector<Durum> durumlar = {
        {"yetki yok", baglam(7, "7"), false, std::nullopt, false, yetkiYok, {}},
        {"öğrenci gösterilmedi", baglam(-1, ""), true, std::nullopt, false, {}, GecerliOgrenciYokMesaji()},
        {"kutuda başka numara", baglam(7, "8"), true, std::nullopt, false, {}, GecerliOgrenciYokMesaji()},
        {"Hayır", baglam(7, "7"), true, sys::vbNo, false, kSilmeSorusu.toString(), {}},
        {"Evet", baglam(7, " 7 "), true, sys::vbYes, true, kSilmeSorusu.toString(), {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        core::oturum().YazmaYetkileri[QStringLiteral("G1")] = d.yetki ? QStringLiteral("1") : QStringLiteral("0");
        if (d.cevap) p_->answerMessage(*d.cevap);
        const std::string yil = dokum(yil_), arsiv = dokum(arsiv_);
        // The prompter is not cleared between rows, so a new box is recognised by the count rising
        // above this value.
        const int once = p_->count();
        const core::KayitBildirimi s = OgrenciSil(d.b);
        EXPECT_EQ(s.kaydedildi, d.silinir);
        EXPECT_EQ(s.metin, d.bildirim);
        if (d.kutu.isEmpty()) {
            EXPECT_EQ(p_->count(), once);
        } else {
            // Fatal, because last() below needs a recorded box.
            ASSERT_GT(p_->count(), once);
            EXPECT_EQ(p_->last().text, d.kutu);
        }
        EXPECT_EQ(dokum(arsiv_), arsiv);
        if (!d.silinir) {
            EXPECT_EQ(dokum(yil_), yil);
            // Upper case sorts before lower case in this listing, hence JPG before bmp.
            EXPECT_EQ(fotograflar(false, kYil), QStringList({"00000007.JPG", "00000007.bmp", "00000008.JPG"}));
        }
    }
    EXPECT_EQ(satirlar(yil_, 7), (std::vector<qint64>{0, 0, 0, 0, 0, 0}));
    // The untouched student keeps one boarding, general, attendance and seat row, two absences and
    // two items, in the order satirlari counts them.
    EXPECT_EQ(satirlar(yil_, 8), (std::vector<qint64>{1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(fotograflar(false, kYil), QStringList({"00000008.JPG"}));
    EXPECT_EQ(fotograflar(true, kYil), QStringList({"00000007.JPG", "00000007.bmp", "00000008.JPG"}));
}

// In archive mode the archive's rows and the archive photo folder.
TEST_F(OgrenciSilmeTest, ArsivModundaArsivdenSiler)
{
    arsivModu(true);
    const std::string yil = dokum(yil_);
    p_->answerMessage(sys::vbYes);
    EXPECT_TRUE(OgrenciSil(baglam(7, "7")).kaydedildi);
    EXPECT_EQ(satirlar(arsiv_, 7), (std::vector<qint64>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dokum(yil_), yil);
    EXPECT_EQ(fotograflar(true, kYil), QStringList({"00000008.JPG"}));
    EXPECT_EQ(fotograflar(false, kYil), QStringList({"00000007.JPG", "00000007.bmp", "00000008.JPG"}));
}

// The student's photo folder replaced by a link to a folder elsewhere
// holding a file of his number: the delete removes nothing where the link
// points, and says that his photo was not deleted.
TEST_F(OgrenciSilmeTest, FotografKlasoruBaglantiysaDisaridakiSilinmez)
{
    const QString klasor = core::KurumVeriKlasoru() + QStringLiteral("/Fotograf/") + kYil;
    QTemporaryDir disari;
    // symlink fails on a path that exists, so the real folder has to go first.
    ASSERT_TRUE(QDir(klasor).removeRecursively());
    testsupport::writeBytes(disari.path() + QStringLiteral("/00000007.JPG"), "disaridaki");
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(klasor).constData()), 0);
    p_->answerMessage(sys::vbYes);
    const core::KayitBildirimi s = OgrenciSil(baglam(7, "7"));
    // The rows are gone, so the delete counts as done although the photo stayed; the text carries
    // the warning.
    EXPECT_TRUE(s.kaydedildi);
    EXPECT_TRUE(s.metin.contains(QStringLiteral("fotoğrafı silinemedi"))) << qPrintable(s.metin);
    EXPECT_EQ(testsupport::readBytes(disari.path() + QStringLiteral("/00000007.JPG")), "disaridaki");
    EXPECT_TRUE(QFileInfo(klasor).isSymLink());
}

}  // namespace studenttest
