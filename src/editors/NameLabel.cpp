#include "editors/NameLabel.h"

#include <QEvent>
#include <QLabel>

namespace {

const char* const FitterName = "nameFitter";

/// Fits the name again whenever the label changes its width.
class NameFitter : public QObject
{
public:
    explicit NameFitter(QLabel* label)
        : QObject(label)
        , m_label(label)
    {
        setObjectName(FitterName);
        QSizePolicy policy = label->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        label->setSizePolicy(policy);
        label->installEventFilter(this);
    }

    static NameFitter& of(QLabel* label)
    {
        auto* fitter =
            static_cast<NameFitter*>(label->findChild<QObject*>(FitterName, Qt::FindDirectChildrenOnly));
        return fitter ? *fitter : *new NameFitter(label);
    }

    void showName(const QString& name)
    {
        m_name = name;
        m_fits = true;
        m_label->setTextFormat(Qt::PlainText);
        m_label->setWordWrap(false);
        m_label->setToolTip(name);
        fit();
    }

    void showMarkup(const QString& html)
    {
        m_fits = false;
        m_label->setTextFormat(Qt::RichText);
        m_label->setWordWrap(true);
        m_label->setToolTip({});
        m_label->setText(html);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_fits && watched == m_label
            && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        const int room = m_label->contentsRect().width() - 2 * m_label->margin();
        m_label->setText(m_label->fontMetrics().elidedText(m_name, Qt::ElideRight, qMax(0, room)));
    }

    QLabel* m_label;
    QString m_name;
    bool m_fits = true;
};

} // namespace

void showName(QLabel* label, const QString& name)
{
    NameFitter::of(label).showName(name);
}

void showMarkup(QLabel* label, const QString& html)
{
    NameFitter::of(label).showMarkup(html);
}
