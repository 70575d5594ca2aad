#pragma once
// The duty fixture with a small roster house: two places, the slots 3 and
// 30 (so that "3" is never read as "30"), two staff members and two
// students (boarding number 12 equals a staff number), the write right of
// P1, and every message box answered from a script.

#include "core/Oturum.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/duty/NobetFixture.h"

#include <memory>

namespace dutytest {

class NobetVermeFixture : public NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        core::oturum().YazmaYetkileri = {{"P1", "1"}};
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        gorevYeri(yil_, 1, "Giriş Kapısı");
        gorevYeri(yil_, 2, "Etüt Salonu");
        nobetZaman(yil_, 3, "08-16", 1);
        nobetZaman(yil_, 30, "16-24", 2);
        gorevli(yil_, 12, "Ayşe", "Yılmaz");
        gorevli(yil_, 40, "Mehmet", "Öztürk");
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (12, 'Can', 'Er')");
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (7, 'Ece', 'Işık')");
    }
    void TearDown() override
    {
        use_.reset();
        NobetFixture::TearDown();
    }
    // Duties of the year file matching a condition.
    qint64 satir(const QString& kosul = QStringLiteral("1=1"))
    {
        return sayi(yil_, QStringLiteral("SELECT COUNT(*) FROM Nobet WHERE ") + kosul);
    }
    QString sonMesaj() const { return p_.records().isEmpty() ? QString() : p_.records().last().text; }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

}  // namespace dutytest
