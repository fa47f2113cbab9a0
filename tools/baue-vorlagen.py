#!/usr/bin/env python3
"""Builds the report templates QZ4 ships (OpenDocument texts) from the text
below: the model "QZ4_Rpt.Vorlage", "Prognosebrief", "Klassenliste" and
"Leistungsuebersicht". Schools open and change them in LibreOffice Writer;
the placeholders are plain text. Only Python's zipfile module is needed."""
import argparse
import os
import time
import zipfile
from xml.sax.saxutils import escape

NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
      'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
      'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
      'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
      'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
      'xmlns:xlink="http://www.w3.org/1999/xlink" '
      'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" '
      'office:version="1.3"')

# DIN 5008, form B: the address field of a window envelope starts 45 mm from
# the top edge and 20 mm from the left; the letter text runs from 25 mm.
STILE = """<?xml version="1.0" encoding="UTF-8"?>
<office:document-styles NS><office:font-face-decls/>
<office:styles>
<style:default-style style:family="paragraph"><style:paragraph-properties fo:margin-bottom="0cm"/>
<style:text-properties style:font-name="Liberation Sans" fo:font-family="'Liberation Sans'" fo:font-size="11pt" fo:language="de" fo:country="DE"/></style:default-style>
<style:style style:name="Standard" style:family="paragraph"/>
<style:style style:name="Kopf" style:family="paragraph"><style:paragraph-properties fo:text-align="end"/><style:text-properties fo:font-size="9pt"/></style:style>
<style:style style:name="Briefanfang" style:family="paragraph"><style:paragraph-properties fo:break-before="page" fo:margin-top="0.5cm"/><style:text-properties fo:font-size="7pt" style:text-underline-style="solid" style:text-underline-width="auto" style:text-underline-color="font-color"/></style:style>
<style:style style:name="Seitenanfang" style:family="paragraph"><style:paragraph-properties fo:break-before="page"/><style:text-properties fo:font-size="14pt" fo:font-weight="bold"/></style:style>
<style:style style:name="Titel" style:family="paragraph"><style:paragraph-properties fo:margin-bottom="0.3cm"/><style:text-properties fo:font-size="14pt" fo:font-weight="bold"/></style:style>
<style:style style:name="Betreff" style:family="paragraph"><style:paragraph-properties fo:margin-top="1.2cm" fo:margin-bottom="0.6cm"/><style:text-properties fo:font-weight="bold"/></style:style>
<style:style style:name="Rechts" style:family="paragraph"><style:paragraph-properties fo:text-align="end" fo:margin-top="0.8cm"/></style:style>
<style:style style:name="Absatz" style:family="paragraph"><style:paragraph-properties fo:margin-bottom="0.3cm"/></style:style>
<style:style style:name="Schnitt" style:family="paragraph"><style:paragraph-properties fo:margin-top="1cm" fo:margin-bottom="0.5cm" fo:text-align="center"/><style:text-properties fo:font-size="8pt"/></style:style>
<style:style style:name="Klein" style:family="paragraph"><style:text-properties fo:font-size="9pt"/></style:style>
<style:style style:name="Tabellenkopf" style:family="paragraph"><style:text-properties fo:font-weight="bold"/></style:style>
</office:styles>
<office:automatic-styles>
<style:page-layout style:name="A4"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-top="1cm" fo:margin-bottom="1.5cm" fo:margin-left="2.5cm" fo:margin-right="2cm"/>
<style:header-style><style:header-footer-properties fo:min-height="2.7cm" fo:margin-bottom="0cm"/></style:header-style>
<style:footer-style><style:header-footer-properties fo:min-height="0.6cm" fo:margin-top="0.3cm"/></style:footer-style></style:page-layout>
<style:style style:name="fr1" style:family="graphic"><style:graphic-properties style:wrap="none" style:vertical-pos="top" style:vertical-rel="paragraph" style:horizontal-pos="left" style:horizontal-rel="paragraph"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="A4">
<style:header><text:p text:style-name="Kopf"><draw:frame draw:style-name="fr1" draw:name="SchulLogo" text:anchor-type="paragraph" svg:width="3cm" svg:height="1.5cm"><draw:image xlink:href="" xlink:type="simple" xlink:show="embed" xlink:actuate="onLoad"/></draw:frame>{{Schulbezeichnung1}}</text:p>
<text:p text:style-name="Kopf">{{Schulbezeichnung2}}</text:p><text:p text:style-name="Kopf">{{Schulbezeichnung3}}</text:p></style:header>
<style:footer><text:p text:style-name="Klein">{{Schulbezeichnung1}}, {{SchulOrt}} · Schuljahr {{Schuldaten.Schuljahr}}, Abschnitt {{Schuldaten.Abschnitt}}</text:p></style:footer>
</style:master-page></office:master-styles></office:document-styles>
"""

AUTO = """<office:automatic-styles>
<style:style style:name="Tab" style:family="table"><style:table-properties style:width="16.5cm" table:align="left"/></style:style>
""" + "".join(f'<style:style style:name="Sp{b}" style:family="table-column"><style:table-column-properties style:column-width="{b / 10}cm"/></style:style>' for b in (10, 12, 20, 25, 30, 35, 45, 55, 60)) + """
<style:style style:name="Zelle" style:family="table-cell"><style:table-cell-properties fo:padding="0.08cm" fo:border="0.5pt solid #808080"/></style:style>
</office:automatic-styles>"""


def p(stil, text):
    return f'<text:p text:style-name="{stil}">{text}</text:p>'


def tabelle(breiten, kopf, zeile):
    s = '<table:table table:name="Liste" table:style-name="Tab">'
    s += ''.join(f'<table:table-column table:style-name="Sp{b}"/>' for b in breiten)
    s += '<table:table-header-rows><table:table-row>'
    s += ''.join(f'<table:table-cell table:style-name="Zelle" office:value-type="string">{p("Tabellenkopf", k)}</table:table-cell>' for k in kopf)
    s += '</table:table-row></table:table-header-rows><table:table-row>'
    s += ''.join(f'<table:table-cell table:style-name="Zelle" office:value-type="string">{p("Standard", z)}</table:table-cell>' for z in zeile)
    return s + '</table:table-row></table:table>'


def dokument(koerper):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content {NS}>{AUTO}'
            f'<office:body><office:text>{koerper}</office:text></office:body></office:document-content>\n')


PROGNOSEBRIEF = "".join([
    p("Standard", "{{#LerngruppenSchueler}}"),
    p("Standard", "{{#SchuelerErzieher}}"),
    p("Briefanfang", "{{Schulbezeichnung1}} · {{SchulOrt}}"),
    p("Standard", "{{BriefAnrede}}"),
    p("Standard", "{{ErzStrasse}}"),
    p("Standard", "{{ErzPLZ}} {{ErzOrt}}"),
    p("Rechts", "Schuljahr {{Schuljahr}}, Abschnitt {{Abschnitt}}"),
    p("Betreff", "Voraussichtlicher Schulabschluss von {{VornameNachname}}, Klasse {{Klasse}}"),
    p("Absatz", "{{FormaleAnrede}}"),
    p("Absatz", "{{ErzieherAnschreiben}} Abschluss „{{PrognoseText}}“ ({{Prognose}}) erreichen."),
    p("Absatz", "Diese Vorhersage beruht auf den Noten des laufenden Lernabschnitts. Sie kann sich mit den "
                "weiteren Leistungen noch ändern. Für ein Gespräch stehen wir Ihnen gern zur Verfügung."),
    p("Absatz", "Bitte bestätigen Sie uns den Erhalt dieses Schreibens mit dem unten stehenden Abschnitt."),
    p("Absatz", "Mit freundlichen Grüßen"),
    p("Rechts", "Klassenleitung"),
    p("Schnitt", "- - - - - - - - - - - - - - - - - - - - - - bitte hier abtrennen - - - - - - - - - - - - - - - - - - - - - -"),
    p("Titel", "Rückantwort"),
    p("Absatz", "{{VornameNachname}}, Klasse {{Klasse}}"),
    p("Absatz", "{{ErzieherRueckantwort}}"),
    p("Rechts", "______________________________________"),
    p("Rechts", "Datum, Unterschrift {{BriefAnrede}}"),
    p("Standard", "{{/SchuelerErzieher}}"),
    p("Standard", "{{/LerngruppenSchueler}}"),
])

KLASSENLISTE = "".join([
    p("Titel", "Prognosen für die Zeugniskonferenz"),
    p("Absatz", "Schuljahr {{Schuljahr}}, Abschnitt {{Abschnitt}}"),
    tabelle((12, 60, 20, 30, 45), ["Nr.", "Name", "Klasse", "Prognose", "Konferenz"],
            ["{{#LerngruppenSchueler}}{{SchuelerID}}", "{{NachnameVorname}}", "{{Klasse}}",
             "{{Prognose}}", "{{KonferenzDatum}}{{/LerngruppenSchueler}}"]),
    p("Standard", "{{^LerngruppenSchueler}}Keine Schüler gewählt.{{/LerngruppenSchueler}}"),
])

LEISTUNGSUEBERSICHT = "".join([
    p("Standard", "{{#LerngruppenSchueler}}"),
    p("Seitenanfang", "Leistungsübersicht {{VornameNachname}}, Klasse {{Klasse}}"),
    p("Absatz", "Schuljahr {{Schuljahr}}, Abschnitt {{Abschnitt}}{{#Geburtsdatum}} · geboren am {{Geburtsdatum}}{{/Geburtsdatum}}"),
    tabelle((55, 20, 20, 25, 45), ["Fach", "Kürzel", "Niveau", "Note", "Fachlehrer"],
            ["{{#SchuelerLeistungen}}{{FachBez}}", "{{FachKrz}}", "{{Niveau}}", "{{NotenKrz}}",
             "{{Fachlehrer}}{{/SchuelerLeistungen}}"]),
    p("Betreff", "Prognose: {{PrognoseText}} ({{Prognose}})"),
    p("Klein", "{{PrognoseErgebnis}}"),
    p("Standard", "{{/LerngruppenSchueler}}"),
])

MODELL = "".join([
    p("Titel", "Neue Reportdatei"),
    p("Absatz", "Platzhalter stehen in doppelten geschweiften Klammern, z. B. {{Schulbezeichnung1}}. "
                "Ein Abschnitt wiederholt sich für jeden Datensatz einer Pipeline:"),
    p("Standard", "{{#LerngruppenSchueler}}"),
    p("Absatz", "{{SchuelerID}}. {{NachnameVorname}} ({{Klasse}}): {{Prognose}}"),
    p("Standard", "{{/LerngruppenSchueler}}"),
])

MANIFEST = """<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">
<manifest:file-entry manifest:full-path="/" manifest:version="1.3" manifest:media-type="application/vnd.oasis.opendocument.text"/>
<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>
</manifest:manifest>
"""


STILE = STILE.replace("NS>", NS + ">", 1)


def eintrag(name):
    """A zip entry with the build's moment (SOURCE_DATE_EPOCH, as reproducible
    and Debian builds set it), so the same sources give the same file."""
    sekunden = os.environ.get("SOURCE_DATE_EPOCH")
    zeit = time.gmtime(int(sekunden)) if sekunden and sekunden.isdigit() else time.localtime()
    info = zipfile.ZipInfo(name, date_time=tuple(max(z, 1980) if i == 0 else z for i, z in enumerate(zeit[:6])))
    info.external_attr = 0o600 << 16
    return info


def schreibe(pfad, koerper):
    tmp = pfad + ".tmp"
    with zipfile.ZipFile(tmp, "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.text", zipfile.ZIP_STORED)
        z.writestr(eintrag("META-INF/manifest.xml"), MANIFEST, zipfile.ZIP_DEFLATED)
        z.writestr(eintrag("styles.xml"), STILE, zipfile.ZIP_DEFLATED)
        z.writestr(eintrag("content.xml"), dokument(koerper), zipfile.ZIP_DEFLATED)
    os.replace(tmp, pfad)


def main():
    a = argparse.ArgumentParser(description=__doc__)
    a.add_argument("--ziel", required=True)
    ziel = a.parse_args().ziel
    os.makedirs(ziel, exist_ok=True)
    schreibe(os.path.join(ziel, "QZ4_Rpt.Vorlage"), MODELL)
    schreibe(os.path.join(ziel, "Prognosebrief.odt"), PROGNOSEBRIEF)
    schreibe(os.path.join(ziel, "Klassenliste.odt"), KLASSENLISTE)
    schreibe(os.path.join(ziel, "Leistungsuebersicht.odt"), LEISTUNGSUEBERSICHT)


if __name__ == "__main__":
    main()
