#include "hwsetup/tools/DecodeHostDlg.h"

#include "app/AppPaths.h"
#include "model/Xml.h"
#include "platform/imagefile/Scrambler.h"
#include "ui_DecodeHostDlg.h"

#include <QDomDocument>

namespace {

const char ReadBackFile[] = "read.vexaprj";
const char ProjectRoot[] = "tavmix";
const char HostMarkTag[] = "flag";

} // namespace

QString decodeHostMark(const QString& hex)
{
    QByteArray bytes;
    for (int i = 0; i < hex.size(); i += 2)
        bytes.append(char(hex.mid(i, 2).toUInt(nullptr, 16) & 0xFF));
    xorBuffer(bytes, bytes.size());
    // The mark may end at a zero byte.
    return QString::fromLocal8Bit(bytes.left(bytes.indexOf('\0') >= 0 ? bytes.indexOf('\0') : bytes.size()));
}

DecodeHostDlg::DecodeHostDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DecodeHostDlg>())
{
    m_ui->setupUi(this);
    setWindowTitle("解码");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    QDomDocument document;
    if (xmlLoadFile(document, getProjDir() + ReadBackFile, ProjectRoot)) {
        for (QDomElement element = document.documentElement().firstChildElement(); !element.isNull();
             element = element.nextSiblingElement()) {
            if (element.tagName() == HostMarkTag) {
                m_ui->edit_encode->setPlainText(element.text());
                m_found = true;
            }
        }
    }
    if (!m_found)
        m_ui->lb_decode->setText("host信息不存在");
}

DecodeHostDlg::~DecodeHostDlg() = default;

void DecodeHostDlg::on_btn_decode_clicked()
{
    if (m_found)
        m_ui->lb_decode->setText(decodeHostMark(m_ui->edit_encode->toPlainText()));
}
