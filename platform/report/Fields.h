#pragma once
// The report's fields: named values (case-insensitive names) that bound
// controls print and group bands key on. Layouts add fields at run time.

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace rpt {

class Field {
public:
    explicit Field(QString name) : name_(std::move(name)) {}
    const QString& name() const { return name_; }
    QVariant value;

private:
    QString name_;
};

class Fields {
public:
    // Idempotent: an existing field is returned as it is.
    Field& add(const QString& name)
    {
        if (auto it = spelled_.constFind(name); it != spelled_.constEnd())
            return *items_[size_t(*it)];
        const QString k = name.toLower();
        auto it = index_.constFind(k);
        if (it == index_.constEnd()) {
            it = index_.insert(k, int(items_.size()));
            items_.push_back(std::make_unique<Field>(name));
        }
        spelled_.insert(name, *it);
        return *items_[size_t(*it)];
    }
    Field* find(const QString& name) const
    {
        if (auto it = spelled_.constFind(name); it != spelled_.constEnd())
            return items_[size_t(*it)].get();
        auto it = index_.constFind(name.toLower());
        return it == index_.constEnd() ? nullptr : items_[size_t(*it)].get();
    }
    Field& operator[](const QString& name) { return add(name); }
    QVariant value(const QString& name) const
    {
        Field* f = find(name);
        return f ? f->value : QVariant();
    }
    void setValue(const QString& name, const QVariant& v) { add(name).value = v; }
    int count() const { return int(items_.size()); }
    Field& at(int i) { return *items_.at(size_t(i)); }
    void clearValues()
    {
        for (auto& f : items_) f->value = QVariant();
    }

private:
    std::vector<std::unique_ptr<Field>> items_;
    QHash<QString, int> index_;  // by the name in lower case
    // By each spelling met so far: every bound control and every row asks
    // for the same few names, and need not lower-case them each time.
    QHash<QString, int> spelled_;
};

}  // namespace rpt
