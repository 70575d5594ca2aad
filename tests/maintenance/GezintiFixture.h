#pragma once
// What the year-end walks share: a signed-in principal with the write rights
// of the import, roll-over, backup, restore and support screens, the year's
// settings row (maximum stay 4), one school, a scripted prompter and beeper,
// and the screenshots saved into KONAKLIK_MAINTENANCE_SHOTS when it is set.

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "maintenance/ui/YedekIzgarasi.h"
#include "platform/db/Database.h"
#include "platform/sys/Beeper.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/maintenance/MudurKullanicisi.h"
#include "tests/students/OgrenciFixture.h"

#include <QLineEdit>
#include <QWidget>

namespace bakimtest {

class GezintiFixture : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        for (const char* d : {"O6", "O3", "YS1", "O1", "O2", "S2"})
            core::oturum().YazmaYetkileri[QString::fromLatin1(d)] = QStringLiteral("1");
        core::oturum().MaxKalisYili = QStringLiteral("4");
        ASSERT_NO_FATAL_FAILURE(MudurKullanicisiEkle());
        core::SabitVeritabaniAc().execute(
            "INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_Max_Kal_Yil) VALUES (?,?,4)",
            {testsupport::kYil, QStringLiteral("Atatürk Anadolu Lisesi")}, db::FailOnError);
        okul(yil_, 1, QStringLiteral("Atatürk Anadolu Lisesi"));
    }

    static void resim(QWidget& w, const char* ad)
    {
        const QString klasor = qEnvironmentVariable("KONAKLIK_MAINTENANCE_SHOTS");
        if (!klasor.isEmpty()) w.grab().save(klasor + u'/' + QString::fromUtf8(ad) + QStringLiteral(".png"));
    }
    static void sifreyiGir(maintenance::SifreSatiri* s)
    {
        s->txtSifre->setText(kMudurSifresi);
        s->dene();
    }
    qint64 ogrenciSayisi(const QString& yil, const char* tablo = "OgrenciGenel")
    {
        db::Database d = db::Database::open(core::YilDbYolu(QString(), yil));
        return d.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tablo))).asInt();
    }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter ps_{sys::setPrompter, p_};
    sys::FakeBeeper b_;
    sys::ScopedBeeper bs_{sys::setBeeper, b_};
};

}  // namespace bakimtest
