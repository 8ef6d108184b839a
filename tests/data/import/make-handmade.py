#!/usr/bin/env python3
"""Writes handmade.xlsx: a workbook put together part by part, with what
office programs write in ways our own exports never do. Its sheets are
listed in another order than their part names, one relation target is
absolute, the string table has rich runs, a phonetic guide and an entity,
cells carry inline rich text, saved formula results, booleans, ISO dates,
errors, and cells and rows without references. The result is committed;
run again after changing this script."""
import os
import zipfile

here = os.path.dirname(os.path.abspath(__file__))

parts = {
    "[Content_Types].xml": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>
<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>
</Types>""",
    "_rels/.rels": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>""",
    "xl/workbook.xml": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<x:workbookPr/>
<x:sheets>
<x:sheet name="合同" sheetId="2" r:id="rId7"/>
<x:sheet name="说明" sheetId="1" r:id="rId3"/>
</x:sheets>
<x:definedNames><x:definedName name="区域">合同!$A$1:$E$4</x:definedName></x:definedNames>
</x:workbook>""",
    "xl/_rels/workbook.xml.rels": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="./worksheets/../worksheets/sheet2.xml"/>
<Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="/xl/sharedStrings.xml"/>
<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>""",
    "xl/sharedStrings.xml": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="6" uniqueCount="6">
<si><r><rPr><b/></rPr><t>合同</t></r><r><t xml:space="preserve">编号</t></r><rPh sb="0" eb="2"><t>ごう</t></rPh></si>
<si><t>合同名称</t></si>
<si><t>签订日期</t></si>
<si><t>合同金额</t></si>
<si><t>合同归档</t></si>
<si><t>A&amp;B-1</t></si>
</sst>""",
    "xl/styles.xml": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="1"><numFmt numFmtId="164" formatCode="yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;"/></numFmts>
<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
<cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="164" applyNumberFormat="1"/><xf numFmtId="14"/><xf numFmtId="4"/></cellXfs>
<dxfs count="1"><dxf><numFmt numFmtId="164" formatCode="0.000"/></dxf></dxfs>
</styleSheet>""",
    # The sheet listed second in the workbook.
    "xl/worksheets/sheet1.xml": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>只是说明</t></is></c></row></sheetData>
</worksheet>""",
    # The sheet listed first: headings, then rows of every kind of cell.
    "xl/worksheets/sheet2.xml": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c><c r="E1" t="s"><v>4</v></c></row>
<row r="2"><c r="A2" t="s"><v>5</v></c><c r="B2" t="inlineStr"><is><r><t>内联</t></r><r><t>文字</t></r><rPh><t>ない</t></rPh></is></c><c r="C2" s="1"><v>45306</v></c><c r="D2" s="3"><f>1000+234.5</f><v>1234.5</v></c><c r="E2" t="b"><v>1</v></c></row>
<row r="4"><c t="str"><f>"X"&amp;"-2"</f><v>X-2</v></c><c t="inlineStr"><is><t>第二份</t></is></c><c t="d"><v>2024-02-01T00:00:00</v></c><c s="2"><v>45323</v></c><c t="b"><v>0</v></c></row>
<row><c r="A5" t="str"><f>A4</f><v>13800138000</v></c><c r="B5"><v>13800138000</v></c><c r="D5" t="e"><v>#DIV/0!</v></c><c r="E5"><f>A1</f></c></row>
</sheetData>
</worksheet>""",
}

target = os.path.join(here, "handmade.xlsx")
with zipfile.ZipFile(target + ".tmp", "w", zipfile.ZIP_DEFLATED) as z:
    for name, text in parts.items():
        info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED
        z.writestr(info, text.encode("utf-8"))
os.replace(target + ".tmp", target)
