#pragma once

#include "model/Colors.h"
#include "pages/live/CardFont.h"
#include "pages/live/LedLivePage.h"

/// The readings of the card's temperature and humidity sensor, each between a fixed text and a symbol.
class LedTemperPage : public LedLivePage, public WithCardFont
{
public:
    enum Sensor { TemperatureOnly, TemperatureAndHumidity };
    enum Unit { Celsius, Fahrenheit };

    LedTemperPage();

    LedObjType getType() const override { return LedObjType::Temper; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<LedTemperPage>(*this); }

    int getSensor() const { return m_sensor; }
    void setSensor(int sensor) { m_sensor = sensor; }
    int getUnit() const { return m_unit; }
    void setUnit(int unit) { m_unit = unit; }
    bool isSingleLine() const { return m_singleLine; }
    void setSingleLine(bool singleLine) { m_singleLine = singleLine; }
    /// Whether temperatures above zero carry a "+".
    bool isSymbolPlus() const { return m_symbolPlus; }
    void setSymbolPlus(bool plus) { m_symbolPlus = plus; }
    /// Whether numbers keep their width by a leading zero.
    bool isZeroAhead() const { return m_zeroAhead; }
    void setZeroAhead(bool zeroAhead) { m_zeroAhead = zeroAhead; }
    int getNumSize() const { return m_cardFont.size; }
    void setNumSize(int size) { m_cardFont.size = size; }
    // The font of the fixed texts and the symbols.
    int getTextSize() const { return m_textSize; }
    void setTextSize(int pointSize) { m_textSize = pointSize; }
    const QString& getTextFont() const { return m_textFont; }
    void setTextFont(const QString& family) { m_textFont = family; }

    bool isTemperatureEnabled() const { return m_temperature.enabled; }
    void setTemperatureEnabled(bool enabled) { m_temperature.enabled = enabled; }
    const QString& getTemperatureFixedText() const { return m_temperature.text; }
    void setTemperatureFixedText(const QString& text) { m_temperature.text = text; }
    const QString& getTemperatureSymbol() const { return m_temperature.symbol; }
    void setTemperatureSymbol(const QString& symbol) { m_temperature.symbol = symbol; }
    QRgb getTemperatureTextColor() const { return m_temperature.textColor; }
    void setTemperatureTextColor(QRgb color) { m_temperature.textColor = color; }
    QRgb getTemperatureNumColor() const { return m_temperature.numColor; }
    void setTemperatureNumColor(QRgb color) { m_temperature.numColor = color; }
    /// The correction, from -3.5 to 3.5 in halves.
    double getTemperatureAdd() const { return m_temperatureAdd; }
    void setTemperatureAdd(double correction) { m_temperatureAdd = correction; }

    bool isHumidityEnabled() const { return m_humidity.enabled; }
    void setHumidityEnabled(bool enabled) { m_humidity.enabled = enabled; }
    const QString& getHumidityFixedText() const { return m_humidity.text; }
    void setHumidityFixedText(const QString& text) { m_humidity.text = text; }
    const QString& getHumiditySymbol() const { return m_humidity.symbol; }
    void setHumiditySymbol(const QString& symbol) { m_humidity.symbol = symbol; }
    QRgb getHumidityTextColor() const { return m_humidity.textColor; }
    void setHumidityTextColor(QRgb color) { m_humidity.textColor = color; }
    QRgb getHumidityNumColor() const { return m_humidity.numColor; }
    void setHumidityNumColor(QRgb color) { m_humidity.numColor = color; }
    /// The correction, from -7 to 7.
    int getHumidityAdd() const { return m_humidityAdd; }
    void setHumidityAdd(int correction) { m_humidityAdd = correction; }

    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;
    int writePageAttr(ByteList& list) const override;
    void savePlaylistParams(QDomElement& element) const override;

protected:
    void render(TextCanvas& canvas, bool withValue) override;
    void writeHeaderFields(ByteList& list) const override;

private:
    // This page has two sizes, so each goes by a name of its own.
    using WithCardFont::getFontSize;
    using WithCardFont::setFontSize;

    struct Reading
    {
        bool enabled = false;
        QString text;
        QString symbol;
        QRgb textColor = OpaqueRed;
        QRgb numColor = OpaqueRed;

        static Reading fromXml(const QDomElement& element);
        QDomElement appendTo(QDomElement& parent, const QString& tag) const;
    };

    bool cardShowsHumidity() const { return m_sensor == TemperatureAndHumidity && m_humidity.enabled; }

    int m_sensor = TemperatureOnly;
    int m_unit = Celsius;
    bool m_singleLine = false;
    bool m_symbolPlus = true;
    bool m_zeroAhead = true;
    int m_textSize = 12;
    QString m_textFont = getLibDefaultFont();
    Reading m_temperature;
    double m_temperatureAdd = 0;
    Reading m_humidity;
    int m_humidityAdd = 0;

    // The top left corners of the numbers.
    QPoint m_temperaturePos;
    QPoint m_humidityPos;
};
