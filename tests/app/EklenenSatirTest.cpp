// A screen's add-row command leaves the keyboard in the row it added: the
// clerk presses the button from the keyboard (the keyboard on it), and what
// he types next goes into the new row's first box, not onto the button
// (where it would add another empty row, or press a button beside it).
// One row per screen with such a command.

#include "attendance/EtutDevamsizlikGirisi.h"
#include "attendance/ui/frmEtutDevamsizlik.h"
#include "duty/ui/Frm_Gorevli_Hizli_Giris.h"
#include "duty/HizliNobet.h"
#include "duty/ui/frm_nobet_yerleri_tanimlama_hizli.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "rooms/Frm_Yeni_Oda.h"
#include "students/ui/Frm_Ogrenci_Hizli_Kayit.h"
#include "students/ui/Frm_Zimmet_Islemleri.h"
#include "tests/students/OgrenciFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class EklenenSatir : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        for (const char* d : {"G2", "G5", "G7", "P7", "D12", "T2"})
            core::oturum().YazmaYetkileri.insert(QString::fromLatin1(d), QStringLiteral("1"));
    }
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

struct EklemeSatiri {
    const char* ne;
    std::function<std::unique_ptr<QDialog>()> ac;
    std::function<QPushButton*(QDialog&)> dugme;   // the add-row button
    int sutun;                                     // the new row's first box
    const char* yazilan;                           // typed there (nullptr: a list cell, not typed)
    std::function<void(QDialog&)> hazirla = nullptr;   // once the screen stands
};

template <class T>
T& ekran(QDialog& d)
{
    return static_cast<T&>(d);
}

QPushButton* yazisiOlan(QDialog& d, const QString& yazi)
{
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        QString t = b->text();
        t.remove(u'&');
        if (t.simplified() == yazi) return b;
    }
    return nullptr;
}

// The grid view the keyboard is in (on the view or in its cell editor).
grid::GridView* odaktakiIzgara()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* v = qobject_cast<grid::GridView*>(w)) return v;
    return nullptr;
}

void yaz(const char* metin)
{
    for (const char* c = metin; *c; ++c) {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        QTest::keyClick(odak, *c);
        QApplication::processEvents();
    }
}

}  // namespace

TEST_F(EklenenSatir, AfterAnAddedRowTheKeyboardIsInItsFirstBox)
{
    const EklemeSatiri satirlar[] = {
        {"quick registration \"Satır Ekle\"", [] { return std::make_unique<students::Frm_Ogrenci_Hizli_Kayit>(); },
         [](QDialog& d) { return ekran<students::Frm_Ogrenci_Hizli_Kayit>(d).ekleDugmesi(); }, 1, "7"},
        {"items \"Malzeme Ekle\"", [] { return std::make_unique<students::Frm_Zimmet_Islemleri>(); },
         [](QDialog& d) { return ekran<students::Frm_Zimmet_Islemleri>(d).Cmd_Ekle; }, 2, "Battaniye"},
        {"quick duty \"Satır Ekle\"", [] { return std::make_unique<duty::frm_nobet_yerleri_tanimlama_hizli>(); },
         [](QDialog& d) { return ekran<duty::frm_nobet_yerleri_tanimlama_hizli>(d).Command4; }, duty::hizli::Tur,
         nullptr,
         // The date's rows fetched: rows can be added.
         [](QDialog& d) { ekran<duty::frm_nobet_yerleri_tanimlama_hizli>(d).Command1->click(); }},
        {"quick staff entry \"Satır Ekle\"", [] { return std::make_unique<duty::Frm_Gorevli_Hizli_Giris>(); },
         [](QDialog& d) { return ekran<duty::Frm_Gorevli_Hizli_Giris>(d).Command4; }, 1, "7"},
        {"study-hall attendance \"Satır Ekle\"", [] { return std::make_unique<attendance::frmEtutDevamsizlik>(); },
         [](QDialog& d) { return ekran<attendance::frmEtutDevamsizlik>(d).cmd_yeniyer; }, attendance::kEoNo, "7"},
        {"rooms \"Bina Ekle\"", [] { return std::make_unique<rooms::Frm_Yeni_Oda>(); },
         [](QDialog& d) { return yazisiOlan(d, QStringLiteral("Bina Ekle(F2)")); }, 1, "C"},
    };
    for (const EklemeSatiri& s : satirlar) {
        SCOPED_TRACE(s.ne);
        p_.clear();
        std::unique_ptr<QDialog> d = s.ac();
        d->show();
        QApplication::setActiveWindow(d.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        if (s.hazirla) s.hazirla(*d);
        QPushButton* ekle = s.dugme(*d);
        ASSERT_NE(ekle, nullptr);
        ASSERT_TRUE(ekle->isEnabled());
        QList<int> once;
        const QList<grid::GridView*> izgaralar = d->findChildren<grid::GridView*>();
        for (grid::GridView* v : izgaralar) once << v->grid()->maxRows();
        // The clerk reached the button with the keyboard and pressed it.
        ekle->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ekle, Qt::Key_Space);
        QApplication::processEvents();
        grid::GridView* v = odaktakiIzgara();
        if (!v) {
            ADD_FAILURE() << "the keyboard stayed on "
                          << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                    : QStringLiteral("nothing"));
            d->hide();
            continue;
        }
        grid::Grid& g = *v->grid();
        const int i = int(izgaralar.indexOf(v));
        ASSERT_GE(i, 0);
        EXPECT_EQ(g.maxRows(), once.at(i) + 1) << "the row was added to the grid the keyboard is in";
        const int r = g.activeRow();
        EXPECT_EQ(g.activeCol(), s.sutun);
        EXPECT_TRUE(g.isUntouchedNewRow(r) || r < g.maxRows()) << "the caret is on the row added";
        if (!s.yazilan) continue;
        EXPECT_TRUE(g.text(r, s.sutun).isEmpty());
        yaz(s.yazilan);
        const auto* kutu = qobject_cast<QLineEdit*>(v->editorWidget());
        const QString yazilan = g.editMode() && kutu ? kutu->text() : g.text(r, s.sutun);
        EXPECT_EQ(yazilan, QString::fromUtf8(s.yazilan));
        EXPECT_EQ(g.maxRows(), once.at(i) + 1) << "the typing added no other row";
        EXPECT_TRUE(d->isVisible());
        g.cancelEdit();
        d->hide();
    }
}
