// The conversion screen after a change of attendance mode: it lists the
// students whose noon code gave way, and a second run converts nothing.
#include "platform/sys/ScriptedPrompter.h"
#include "settings/SabitBilgiler.h"
#include "settings/frm_devamsiz_gun_duzenle.h"
#include "tests/students/OgrenciFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class DevamModuEkraniTest : public studenttest::OgrenciFixture {};

}  // namespace

TEST_F(DevamModuEkraniTest, DusenKodlarVeTekrar)
{
    sys::ScriptedPrompter p;
    sys::ScopedPrompter kullan(sys::setPrompter, p);
    const QString yil = QStringLiteral("2026-2027");
    {
        db::Database sabit = core::SabitVeritabaniAc();
        settings::SabitBilgilerDeposu(sabit).modKaydet(yil, false);
    }
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (4, 'Can', 'Er')", {},
                 db::FailOnError);
    yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (4, ?, ?)",
                 {QString("r").leftJustified(372, u' '), QString("d").leftJustified(372, u' ')}, db::FailOnError);

    settings::frm_devamsiz_gun_duzenle d(yil, false);
    d.cmd_devam_Click();
    EXPECT_TRUE(d.tamamlandi());
    ASSERT_EQ(p.count(), 1);
    EXPECT_TRUE(p.last().text.contains("4 Can Er (KONAKLIK.MDB): 01.09.2026 sabah r, öğle d")) << qPrintable(p.last().text);
    EXPECT_EQ(alan(yil_, "SELECT D_Sabah FROM OgrenciDevamsizlik").left(1), "r");

    // A screen opened with the old mode again converts nothing.
    settings::frm_devamsiz_gun_duzenle tekrar(yil, false);
    tekrar.cmd_devam_Click();
    EXPECT_TRUE(tekrar.tamamlandi());
    EXPECT_EQ(p.last().text, "Devamsızlık girişleri bu seçeneğe daha önce çevrilmiş; yeniden çevrilmedi.");
}
