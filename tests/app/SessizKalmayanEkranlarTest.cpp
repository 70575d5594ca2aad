// A button that does nothing, or a list that stays empty, says why; a change
// of many rows says how many it changed. One row per screen: the year is
// prepared, the screen opened, its button pressed, and what the clerk is
// told compared.

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "letters/MektupOrtak.h"
#include "letters/ui/Frm_Veliye_Devamsizlik_Mektubu.h"
#include "letters/ui/Frm_Veliye_Etut_Devamsizlik_Mektubu.h"
#include "payroll/ui/Frm_Ogr_Bordrosu.h"
#include "payroll/ui/frmbordro2.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "settings/SabitBilgiler.h"
#include "sms/ui/frm_OzelSms.h"
#include "students/ui/frmtoplusinif.h"
#include "tests/students/OgrenciFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Prepares a year in which the screens have nothing to show: students without amounts or absences,
// and warning bands out of their reach. Message boxes go to a scripted prompter, whose records the
// test reads back.
class SessizKalmayanEkranlar : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the write rights are then added to the session object,
        // which the screens share. L6, L32 and M2 are the keys the test hands to its screens.
        OgrenciFixture::SetUp();
        for (const char* d : {"L6", "L32", "D8", "D15", "G9", "M2"})
            core::oturum().YazmaYetkileri.insert(QString::fromLatin1(d), QStringLiteral("1"));
    }
    // A boarding student with no aid, no amounts, no absence and no
    // parent's phone.
    void ogrenci(qint64 no, const QString& sinif)
    {
        // The names are built from the number, so student 1 is "Ad1 Soyad" with school number 101;
        // one expected message quotes that name.
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                     "VALUES (?,?,?,?,?)",
                     {no, 100 + no, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad"), sinif}, db::FailOnError);
        // The last value, school 1, is the one the test creates with okul().
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                     "A_Ogr_Okul_No) VALUES (?, 'A', '1', '101', 1)",
                     {no}, db::FailOnError);
        // The absence row is there but holds only blanks, so the student has a record with nothing
        // marked in it.
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                     {no, QString(374, u' '), QString(374, u' ')}, db::FailOnError);
    }
    // Warning bands nobody reaches.
    void bantlar()
    {
        db::Database s = core::SabitVeritabaniAc();
        settings::SabitBilgilerDeposu d(s);
        // A year without stored settings starts from default ones, which is why the year is filled
        // in on the next line.
        settings::YilAyarlari a = d.oku(core::oturum().OgretimYili).value_or(settings::YilAyarlari{});
        a.Sb_Yil = core::oturum().OgretimYili;
        // The bands run 50-59, 60-69, 70-79 and 80-89, the same for dormitory and study hall.
        // Students without any absence stay below the lowest, so a scan finds nobody.
        for (int k = 0; k < 4; ++k) {
            a.devamsizBantlari[size_t(k)] = {double(50 + 10 * k), double(59 + 10 * k)};
            a.etutBantlari[size_t(k)] = {double(50 + 10 * k), double(59 + 10 * k)};
        }
        // kaydet() takes the study hours along with the settings, so the stored ones are read
        // first and handed back unchanged.
        QList<settings::EtutSaati> e = d.etutSaatleri(a.Sb_Yil);
        d.kaydet(a, e);
    }
    // Must stay above use_: members are built in this order and destroyed in reverse, so the
    // prompter outlives the guard that refers to it.
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

// One case of the table. The screen is made by a function, so nothing opens until the loop reaches
// its row.
struct SessizSatir {
    const char* ne;
    std::function<std::unique_ptr<QDialog>()> ac;
    std::function<void(QDialog&)> bas;  // the button pressed
    QString beklenen;                   // a part of what the clerk is told
};

// The cast is not checked at run time: T must be the class that the same row's ac function
// creates.
template <class T>
T& sessizEkran(QDialog& d)
{
    return static_cast<T&>(d);
}

TEST_F(SessizKalmayanEkranlar, EveryEmptyResultAndEveryBulkChangeIsSaid)
{
    okul(yil_, 1, QStringLiteral("Atatürk Lisesi"));
    // Two students in one class give the 2 that both the parents' message and the class move
    // report.
    ogrenci(1, QStringLiteral("9-A"));
    ogrenci(2, QStringLiteral("9-A"));
    bantlar();
    // The rows share one prepared year, and the data is not reset between them. The class move,
    // which changes the students' class, stands last.
    const SessizSatir satirlar[] = {
        {"aid payroll: nobody marked for aid", [] { return std::make_unique<payroll::Frm_Ogr_Bordrosu>(QStringLiteral("L6")); },
         [](QDialog& d) { sessizEkran<payroll::Frm_Ogr_Bordrosu>(d).Cmd_Goster->click(); },
         QStringLiteral("\"Yardım\" işaretli")},
        {"aid payroll: \"Liste Al\" with nobody listed",
         [] { return std::make_unique<payroll::Frm_Ogr_Bordrosu>(QStringLiteral("L6")); },
         [](QDialog& d) { sessizEkran<payroll::Frm_Ogr_Bordrosu>(d).Cmd_Liste->click(); }, QStringLiteral("Listede öğrenci yok")},
        {"payroll by the new rules: nobody with an amount",
         [] { return std::make_unique<payroll::frmbordro2>(QStringLiteral("L32")); },
         [](QDialog& d) { sessizEkran<payroll::frmbordro2>(d).Cmd_Goster->click(); }, QStringLiteral("giderlerinden biri")},
        {"message to parents: no parent has a number",
         [] { return std::make_unique<sms::frm_OzelSms>(QStringLiteral("M2"), nullptr, QStringLiteral("Veli")); },
         [](QDialog& d) { sessizEkran<sms::frm_OzelSms>(d).Cmd_Goster_Click(); },
         QStringLiteral("Listelenen 2 öğrencinin hiçbirinde \"Veli GSM\" bilgisi girilmemiş")},
        {"message to parents: the tick of a student without a number",
         [] {
             // The list is filled while the screen is being opened, because the tick needs a row
             // to act on. Whatever this first listing says is cleared before the tick, so only the
             // tick's own message is compared.
             auto f = std::make_unique<sms::frm_OzelSms>(QStringLiteral("M2"), nullptr, QStringLiteral("Veli"));
             f->Cmd_Goster_Click();
             return f;
         },
         [](QDialog& d) { sessizEkran<sms::frm_OzelSms>(d).izgara().toggleCheck(1, 1); },
         QStringLiteral("Ad1 Soyad için \"Veli GSM\" bilgisi girilmemiş")},
        {"dormitory letters: a scan that finds nobody",
         [] { return std::make_unique<letters::Frm_Veliye_Devamsizlik_Mektubu>(); },
         [](QDialog& d) { sessizEkran<letters::Frm_Veliye_Devamsizlik_Mektubu>(d).Command3_Click(); },
         letters::kTaramaBosMetni.toString()},
        {"dormitory letters: \"Yazdır\" with nobody scanned",
         [] { return std::make_unique<letters::Frm_Veliye_Devamsizlik_Mektubu>(); },
         [](QDialog& d) { sessizEkran<letters::Frm_Veliye_Devamsizlik_Mektubu>(d).Command5->click(); },
         letters::kYazdirilacakYokMetni.toString()},
        {"study-hall letters: a scan that finds nobody",
         [] { return std::make_unique<letters::Frm_Veliye_Etut_Devamsizlik_Mektubu>(); },
         [](QDialog& d) { sessizEkran<letters::Frm_Veliye_Etut_Devamsizlik_Mektubu>(d).Command3_Click(); },
         letters::kTaramaBosMetni.toString()},
        {"study-hall letters: \"Yazdır\" with nobody scanned",
         [] { return std::make_unique<letters::Frm_Veliye_Etut_Devamsizlik_Mektubu>(); },
         [](QDialog& d) { sessizEkran<letters::Frm_Veliye_Etut_Devamsizlik_Mektubu>(d).Command5->click(); },
         letters::kYazdirilacakYokMetni.toString()},
        {"class move: how many moved",
         [] {
             auto f = std::make_unique<students::frmtoplusinif>();
             // findText() gives -1 when the class is not in the box, which would leave nothing
             // selected; the row count below then fails and prints the box's text. It is an EXPECT
             // because an ASSERT cannot be used in a lambda that returns a value.
             f->cmb_sinifno()->setCurrentIndex(f->cmb_sinifno()->findText(QStringLiteral("9-A")));
             f->OgrenciTablosuDoldur();
             EXPECT_EQ(f->vaSpread2().maxRows(), 2) << qPrintable(f->cmb_sinifno()->currentText());
             f->Command3_Click();
             f->txtsinif()->setText(QStringLiteral("10-A"));
             return f;
         },
         [](QDialog& d) { sessizEkran<students::frmtoplusinif>(d).cmdKaydet()->click(); },
         QStringLiteral("2 öğrencinin sınıfı \"10-A\" olarak değiştirildi.")},
    };
    for (const SessizSatir& s : satirlar) {
        SCOPED_TRACE(s.ne);
        std::unique_ptr<QDialog> d = s.ac();
        // Cleared after opening and before the press, so a message shown on opening cannot pass
        // for the button's answer.
        p_.clear();
        s.bas(*d);
        // All messages since the press are joined with a bar, and the expected part may be in any
        // of them. On failure the whole text is printed, and the loop goes on to the next screen.
        QStringList soylenen;
        for (const auto& r : p_.records())
            soylenen << r.text;
        EXPECT_TRUE(soylenen.join(u'|').contains(s.beklenen)) << qPrintable(soylenen.join(u'|'));
        p_.clear();
        // The No is set before the screen is hidden, so that it is in place for a question asked
        // on closing. The dialog itself is destroyed at the end of the turn, before the next one
        // opens.
        p_.answerMessage(sys::vbNo);
        d->hide();
    }
}

}  // namespace
