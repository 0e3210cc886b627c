import { Split } from "lucide-react";
import { lughawiTables } from "./lughawiTables";
import { currentTableOf } from "./sharafViewState";
import type { ArabicRendering } from "./types";

interface LughawiTabProps {
  selectedTableId: string;
  arabic: ArabicRendering;
  onSelectTable: (tableId: string) => void;
}

const separator = " \u00A0|\u00A0 ";
// A verb column's heading names the form over what its cell shows, so the column is no wider than its words.
const scaleNote = "(Wazan / Mauzun)";
const columns: readonly { readonly name: string; readonly note?: string }[] = [
  { name: "#" },
  { name: "Dhamir" },
  { name: "Madhi", note: scaleNote },
  { name: "Mudhari’", note: scaleNote },
  { name: "Amr", note: scaleNote },
  { name: "Contoh Kalimat & Analisis Vorel" },
];

export function LughawiTab({ selectedTableId, arabic, onSelectTable }: LughawiTabProps) {
  const table = currentTableOf(selectedTableId);
  return (
    <div className="zone-card sharaf-column">
      <div className="zone-title">
        <Split size={15} />
        Tashrif 14 (Lughawi) — Wazan, Mauzun &amp; Contoh Kalimat Per Dhamir
      </div>
      <div className="sharaf-lede">
        Pilih contoh kata kerja (Salim, Ajwaf, Naqish, atau Mazid) untuk melihat perubahan 14 dhamir lengkap dengan
        timbangan wazannya.
      </div>
      <div className="filter-chips">
        {lughawiTables.map((candidate) => (
          <button
            key={candidate.id}
            type="button"
            className={candidate.id === table.id ? "filter-chip active sharaf-chip-current" : "filter-chip"}
            onClick={() => onSelectTable(candidate.id)}
          >
            {candidate.title}
          </button>
        ))}
      </div>
      <div className="sharaf-gold-box sharaf-column">
        <div>
          {table.binaType} · Arti: “{table.meaning}”
        </div>
        <div className="sharaf-arabic-font sharaf-table-scale">
          Wazan: {arabic(table.wazanLabel)}
          {separator}Mauzun: {arabic(table.mawzunLabel)}
        </div>
        <div>
          <strong>Catatan Penting:</strong> {table.keyTip}
        </div>
      </div>
      <div className="sharaf-table-scroll">
        <table className="sharaf-table">
          <thead>
            <tr>
              {columns.map(({ name, note }) => (
                <th key={name} className={note ? "sharaf-verb-cell" : undefined}>
                  {name}
                  {note && (
                    <>
                      {" "}
                      <span className="sharaf-th-note">{note}</span>
                    </>
                  )}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {table.rows.map((row) => (
              <tr key={row.order} className={row.isAfalulKhamsah ? "sharaf-row-afal" : undefined}>
                <td>{row.order}</td>
                <td>
                  <div className="arabic-text sharaf-dhamir">{row.dhamir}</div>
                  <div>{row.label}</div>
                </td>
                <td className="sharaf-verb-cell">
                  <div className="arabic-text sharaf-verb">{arabic(row.madhi)}</div>
                  <div className="arabic-text sharaf-accent sharaf-wazan">{arabic(row.wazanMadhi)}</div>
                </td>
                <td className="sharaf-verb-cell">
                  <div className={row.isAfalulKhamsah ? "arabic-text sharaf-verb sharaf-afal-verb" : "arabic-text sharaf-verb"}>
                    {arabic(row.mudhari)}
                  </div>
                  <div className="arabic-text sharaf-accent sharaf-wazan">{arabic(row.wazanMudhari)}</div>
                </td>
                <td className="sharaf-verb-cell">
                  <div className="arabic-text sharaf-verb sharaf-accent">{arabic(row.amr)}</div>
                  <div className="arabic-text sharaf-muted sharaf-wazan">{arabic(row.wazanAmr)}</div>
                </td>
                <td>
                  <div className="arabic-text sharaf-row-example">{arabic(row.exampleSentence)}</div>
                  <div>{row.exampleTranslation}</div>
                  <div className="sharaf-row-note">
                    {row.isAfalulKhamsah && <span className="edge-badge">Af’alul Khamsah</span>}
                    {row.vorelNote}
                  </div>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </div>
  );
}
