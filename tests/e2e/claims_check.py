#!/usr/bin/env python3
"""Reads a claims file as other programs read it, and checks it against its log.

    claims_check.py LOG CLAIMS_ADIF CLAIMS_CSV MARKED [PYQSO_FOLDER]

An ADIF reader of its own, sharing no code with Quorel's (fields by their lengths),
finds the header of the program's own and each claim's record among the log's as a scan
reads them (a record ends at its <EOR>), field for field (marked: with IOTA added to CREDIT_SUBMITTED), in the CSV's order of groups. With
the folder of Debian's PyQSO package, PyQSO's own ADIF reader reads the file too and
finds the same QSOs."""
import csv
import logging
import re
import sys


def read_adif(data):
    """The header's fields and the records, each a list of (NAME, value) by their lengths."""
    header, records, fields = None, [], []
    if not data.startswith(b'<'):
        header = []  # text before the first tag: the file has a header
    at = 0
    while True:
        at = data.find(b'<', at)
        if at < 0:
            break
        end = data.find(b'>', at)
        if end < 0:
            break
        tag = data[at + 1:end].split(b':')
        name = tag[0].upper().decode('latin-1')
        if len(tag) == 1:
            if name == 'EOH' and header is not None and not records:
                header, fields = fields, []
            elif name == 'EOR':
                records.append(fields)
                fields = []
            at = end + 1
            continue
        if not tag[1].isdigit():
            at += 1
            continue
        length = int(tag[1])
        fields.append((name, data[end + 1:end + 1 + length]))
        at = end + 1 + length
    return header, records


def read_scanned(data):
    """The log's records as a scan splits them: at each <EOR>, whatever a length counts
    (a length that runs past it is read up to it), after the line that holds <EOH>."""
    data = data.split(b'\x1a')[0]
    eoh = re.search(rb'<eoh>[^\r\n]*', data, re.I)
    body = data[eoh.end():] if eoh else data
    records = []
    for text in re.split(rb'<eor>', body, flags=re.I):
        fields, at = [], 0
        while True:
            at = text.find(b'<', at)
            end = text.find(b'>', at) if at >= 0 else -1
            if end < 0:
                break
            tag = text[at + 1:end].split(b':')
            if len(tag) == 1 or not tag[1].isdigit():
                at = end + 1 if len(tag) == 1 else at + 1
                continue
            fields.append((tag[0].upper().decode('latin-1'), text[end + 1:end + 1 + int(tag[1])]))
            at = end + 1 + int(tag[1])
        records.append(fields)
    return records


def names_iota(value):
    return any(item.split(b':')[0].strip().upper() == b'IOTA' for item in value.split(b','))


def unmarked(record):
    """The records a marked one may come from: IOTA taken out of its first CREDIT_SUBMITTED."""
    at = next(i for i, (name, _) in enumerate(record) if name == 'CREDIT_SUBMITTED')
    value = record[at][1]
    assert names_iota(value), record
    if value == b'IOTA':
        yield record[:at] + record[at + 1:]  # a field added
        yield from (record[:at] + [('CREDIT_SUBMITTED', blank)] + record[at + 1:]
                    for blank in (b'', b' ', b'  '))
    else:
        assert value.endswith(b',IOTA'), value
        yield record[:at] + [('CREDIT_SUBMITTED', value[:-5])] + record[at + 1:]


def main():
    log_path, adif_path, csv_path, marked = sys.argv[1:5]
    marked = marked == 'marked'
    with open(adif_path, 'rb') as f:
        adif = f.read()
    header, claims = read_adif(adif)
    values = dict(header)
    assert values['ADIF_VER'] == b'3.1.4' and values['PROGRAMID'] == b'Quorel', header
    assert re.fullmatch(rb'[0-9.]+', values['PROGRAMVERSION']), header
    assert re.fullmatch(rb'[0-9]{8} [0-9]{6}', values['CREATED_TIMESTAMP']), header
    with open(log_path, 'rb') as f:
        log = read_scanned(f.read())
    with open(csv_path, newline='', encoding='utf-8', errors='replace') as f:
        rows = list(csv.DictReader(f))
    assert len(claims) == len(rows), (len(claims), len(rows))
    for claim, row in zip(claims, rows):
        iota = next(value for name, value in claim if name == 'IOTA')
        assert iota.upper().decode('latin-1') == row['reference'], (claim, row)
        assert row['status'] == 'confirmed', row
        sources = list(unmarked(claim)) if marked else [claim]
        assert any(source in log for source in sources), claim
    if len(sys.argv) > 5:
        sys.path.insert(0, sys.argv[5])
        logging.disable(logging.WARNING)  # PyQSO's word on a file without records
        from pyqso.adif import ADIF
        read = ADIF().read(adif_path)
        assert len(read) == len(rows), (len(read), len(rows))
        for qso, row in zip(read, rows):
            assert qso.get('IOTA', '').upper() == row['reference'], (qso, row)
            assert qso.get('CALL', '')[:13] == row['call'].upper(), (qso, row)
    print(f'{len(claims)} claims read back')


main()
