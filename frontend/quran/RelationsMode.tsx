import { GitCompareArrows, Network, Sparkles } from "lucide-react";
import type { ReactNode } from "react";
import type { ClusterSearchHit, SurahComparison } from "./similarity/index";
import { themeQueryPresets } from "./similarity/index";
import { relationMeasures, type RelationMeasure } from "./similarity/relationMeasures";
import { NothingFoundNote } from "../frame/NothingFoundNote";
import { QuranSearchBox } from "./QuranSearchBox";
import { SurahRelationGraph } from "./SurahRelationGraph";
import type { RelatedSurah, SurahIndexEntry, SurahRelationNode } from "./types";
import { SharedRootList } from "./SharedRootList";

const shownClusterHits = 12;
const prophetOfStoryPreset = themeQueryPresets[2].query.split(" ")[0];

/** Why the live comparison has nothing to show yet; a notice says a file could not be read. */
export type ComparisonWait = { kind: "current"; notice: ReactNode } | { kind: "compare"; notice: ReactNode };

interface RelationsModeProps {
  currentSurah: number;
  currentName: string;
  relationNode: SurahRelationNode | undefined;
  relationsLoading: boolean;
  /** Says the relations could not be loaded, or null. */
  relationsNotice: ReactNode;
  surahList: readonly SurahIndexEntry[];
  compareSurah: number;
  clusterQuery: string;
  clusterHits: readonly ClusterSearchHit[];
  comparison: SurahComparison | null;
  comparisonWait: ComparisonWait | null;
  shownText: (text: string) => string;
  onSelectCompareSurah: (surah: number) => void;
  onOpenSurah: (surah: number) => void;
  onOpenVerse: (surah: number, ayah: number) => void;
  onClusterQuery: (text: string) => void;
}

export function RelationsMode(props: RelationsModeProps) {
  const { relationNode: node, currentSurah } = props;
  return (
    <>
      {props.relationsNotice}
      {node && (
        <SurahRelationGraph
          node={node}
          selectedCompareSurahNum={props.compareSurah}
          onSelectCompareSurah={props.onSelectCompareSurah}
          onOpenSurah={props.onOpenSurah}
        />
      )}
      <section className="zone-card">
        <div className="zone-header quran-wrap">
          <h3 className="zone-title quran-inline">
            <Network size={14} aria-hidden="true" />
            Analisis NLP Surah {currentSurah}. {props.currentName} (Akar Kata Khas, Tema Terjemahan &amp; Pola I’rab)
          </h3>
          <span className="pill-badge">{props.relationsLoading ? "Memuat graf NLP..." : "114 Surah · Dihitung di Perangkat"}</span>
        </div>
        {node && (
          <div className="quran-two-boxes">
            <div className="layer-card">
              <div className="quran-box-title">AKAR KATA ARAB KHAS SURAH INI</div>
              <p className="quran-muted quran-small">
                Akar yang sering muncul di surah ini tetapi jarang di surah lain. Klik untuk mencari surah lain yang memakainya.
              </p>
              <div className="filter-chips">
                {node.topRoots.slice(0, 8).map((root) => (
                  <button key={root.root} type="button" className="filter-chip" onClick={() => props.onClusterQuery(root.root)}>
                    <span className="arabic-text quran-root-chip">{root.root}</span> ({root.gloss_id || root.sampleArabic})
                  </button>
                ))}
              </div>
            </div>
            <div className="layer-card">
              <div className="quran-box-title">KATA KUNCI TEMA (TERJEMAHAN KEMENAG)</div>
              <p className="quran-muted quran-small">
                Kata yang menonjol dalam terjemahan surah ini; angka dalam kurung: berapa kali kata itu muncul.
              </p>
              <div className="filter-chips">
                {node.topThemes.slice(0, 10).map((theme) => (
                  <button key={theme.word} type="button" className="filter-chip" onClick={() => props.onClusterQuery(theme.word)}>
                    #{theme.word} ({theme.count})
                  </button>
                ))}
              </div>
            </div>
          </div>
        )}
      </section>
      <ClusterSearchCard {...props} />
      <section className="zone-card">
        <h3 className="zone-title quran-inline">
          <Network size={14} aria-hidden="true" />8 Surah Paling Berelasi dengan QS. {node ? node.surahName : currentSurah}
        </h3>
        <div className="quran-related-grid">
          {(node?.related ?? []).map((entry) => (
            <RelatedSurahCard key={entry.surahNumber} entry={entry} {...props} />
          ))}
        </div>
      </section>
      <LiveComparisonCard {...props} />
    </>
  );
}

function ClusterSearchCard(props: RelationsModeProps) {
  const { clusterQuery, onClusterQuery } = props;
  return (
    <section className="zone-card">
      <div className="zone-header quran-wrap">
        <h3 className="zone-title quran-inline">
          <Sparkles size={14} aria-hidden="true" />
          Pencarian Klaster Tema &amp; Akar Lintas 114 Surah
        </h3>
        {clusterQuery !== "" && (
          <button type="button" className="filter-chip" onClick={() => onClusterQuery("")}>
            Reset Kueri
          </button>
        )}
      </div>
      <div className="filter-chips">
        {themeQueryPresets.map((preset) => (
          <button
            key={preset.id}
            type="button"
            className={clusterQuery === preset.query ? "filter-chip active" : "filter-chip"}
            onClick={() => onClusterQuery(preset.query)}
          >
            {preset.label}
          </button>
        ))}
      </div>
      <QuranSearchBox
        value={clusterQuery}
        placeholder={`Ketik tema Indonesia (cth: kiamat surga ${prophetOfStoryPreset} sabar) atau akar Arab (cth: ر-ح-م)...`}
        label="Cari klaster tema atau akar"
        onChange={onClusterQuery}
      />
      {props.clusterHits.length === 0 && clusterQuery.trim() !== "" && props.relationNode !== undefined && (
        <NothingFoundNote what="surah" query={clusterQuery} />
      )}
      {props.clusterHits.length > 0 && (
        <div className="quran-cluster-grid">
          {props.clusterHits.slice(0, shownClusterHits).map((hit) => (
            <button
              key={hit.node.surahNumber}
              type="button"
              className="corpus-item"
              onClick={() => props.onOpenVerse(hit.node.surahNumber, 1)}
            >
              <span className="corpus-item-meta quran-spread">
                <span className="pill-badge">
                  {hit.node.surahNumber}. {hit.node.surahName}
                </span>
                <span>
                  Skor <strong className="quran-score">{hit.score}</strong>
                </span>
              </span>
              {hit.matchedThemes.length > 0 && <span>Tema: {hit.matchedThemes.join(", ")}</span>}
              {hit.matchedRoots.length > 0 && (
                <span>
                  Akar: <span className="arabic-text">{hit.matchedRoots.join(" · ")}</span>
                </span>
              )}
            </button>
          ))}
        </div>
      )}
    </section>
  );
}

function RelatedSurahCard({ entry, ...props }: RelationsModeProps & { entry: RelatedSurah }) {
  const pair = entry.bestPair;
  return (
    <div className="layer-card quran-blue-rule">
      <div className="quran-spread">
        <div>
          <div className="quran-card-title">
            {entry.surahNumber}. {entry.surahName} <span className="arabic-text">({entry.surahArabic})</span>
          </div>
          <div className="quran-muted">
            {entry.arti} · {entry.jumlahAyat} ayat · {entry.tempatTurun}
          </div>
        </div>
        <span className="quran-similarity-pill">{entry.overallPct}% Mirip</span>
      </div>
      <div className="kv-grid quran-three-boxes">
        <div className="kv-box" title={relationMeasures.roots.meaning}>
          <div className="kv-label">Akar Kata</div>
          <div className="kv-value">{entry.rootPct}%</div>
        </div>
        <div className="kv-box" title={relationMeasures.themes.meaning}>
          <div className="kv-label">Tema</div>
          <div className="kv-value">{entry.themePct}%</div>
        </div>
        <div className="kv-box" title={relationMeasures.grammar.meaning}>
          <div className="kv-label">Pola I’rab</div>
          <div className="kv-value">{entry.vorelPct}%</div>
        </div>
      </div>
      {entry.sharedRoots.length > 0 && (
        <p className="quran-paragraph">
          <strong>Akar Bersama:</strong> <SharedRootList roots={entry.sharedRoots} separator=" · " />
        </p>
      )}
      {entry.sharedThemes.length > 0 && (
        <p className="quran-paragraph">
          <strong>Tema Bersama:</strong> {entry.sharedThemes.join(", ")}
        </p>
      )}
      {pair && (
        <div className="quran-pair-box">
          <div className="quran-box-title">
            Ayat Paling Senada: QS. {props.currentSurah}:{pair.ayahA} ↔ QS. {entry.surahNumber}:{pair.ayahB}
          </div>
          <PairTexts textA={pair.textA} trA={pair.trA} textB={pair.textB} trB={pair.trB} shownText={props.shownText} />
        </div>
      )}
      <div className="quran-toolbar">
        {pair && (
          <button type="button" className="btn-primary" onClick={() => props.onOpenVerse(entry.surahNumber, pair.ayahB)}>
            Buka QS. {entry.surahNumber}:{pair.ayahB}
          </button>
        )}
        <button type="button" className="icon-btn" onClick={() => props.onSelectCompareSurah(entry.surahNumber)}>
          <GitCompareArrows size={14} aria-hidden="true" />
          Bandingkan Detail
        </button>
      </div>
    </div>
  );
}

function PairTexts(props: { textA: string; trA: string; textB: string; trB: string; shownText: (text: string) => string }) {
  return (
    <>
      <div className="arabic-text quran-pair-ar" dir="rtl">
        {props.shownText(props.textA)}
      </div>
      <div className="quran-small">“{props.trA}”</div>
      <div className="arabic-text quran-pair-ar quran-dashed-top" dir="rtl">
        {props.shownText(props.textB)}
      </div>
      <div className="quran-small">“{props.trB}”</div>
    </>
  );
}

function LiveComparisonCard(props: RelationsModeProps) {
  const { comparison, compareSurah, currentSurah, comparisonWait } = props;
  return (
    <section className="zone-card">
      <div className="zone-header quran-wrap">
        <h3 className="zone-title quran-inline">
          <GitCompareArrows size={14} aria-hidden="true" />
          Komparasi Langsung 2 Surah
        </h3>
        <select
          aria-label="Pilih surah pembanding NLP"
          className="quran-select"
          value={compareSurah}
          onChange={(event) => props.onSelectCompareSurah(Number(event.target.value))}
        >
          {props.surahList
            .filter((surah) => surah.surahNumber !== currentSurah)
            .map((surah) => (
              <option key={surah.surahNumber} value={surah.surahNumber}>
                Bandingkan dengan {surah.surahNumber}. {surah.surahName} ({surah.jumlahAyat} ayat)
              </option>
            ))}
        </select>
      </div>
      {comparisonWait?.kind === "current" && comparisonWait.notice}
      {comparisonWait?.kind === "compare" &&
        (comparisonWait.notice ?? (
          <p className="quran-muted">Memuat data surah pembanding #{compareSurah} untuk dibandingkan...</p>
        ))}
      {comparison && (
        <>
          <div className="kv-grid quran-four-boxes">
            <MeasureBox measure={relationMeasures.overall} value={comparison.overallPct} main />
            <MeasureBox measure={relationMeasures.roots} value={comparison.rootPct} />
            <MeasureBox measure={relationMeasures.themes} value={comparison.themePct} />
            <MeasureBox measure={relationMeasures.grammar} value={comparison.vorelPct} />
          </div>
          {comparison.sharedRoots.length > 0 && (
            <p className="quran-paragraph">
              <strong>Top Akar Kata Bersama:</strong>{" "}
              <SharedRootList roots={comparison.sharedRoots} separator=" | " withGloss />
            </p>
          )}
          {comparison.sharedThemes.length > 0 && (
            <p className="quran-paragraph">
              <strong>Top Tema Bersama:</strong> {comparison.sharedThemes.join(", ")}
            </p>
          )}
          <div className="quran-box-title quran-section-gap">TOP 5 PASANGAN AYAT PALING MIRIP:</div>
          {comparison.topVerseMatches.map((match) => (
            <div key={`${match.ayahA}-${match.ayahB}`} className="layer-card quran-match-card">
              <div className="quran-inline quran-wrap">
                <span className="token-role-pill quran-blue-pill" title={relationMeasures.versePair.meaning}>
                  QS. {currentSurah}:{match.ayahA} ↔ QS. {compareSurah}:{match.ayahB} ({relationMeasures.versePair.label} {match.score}%)
                </span>
                <button type="button" className="icon-btn" onClick={() => props.onOpenVerse(currentSurah, match.ayahA)}>
                  Buka {currentSurah}:{match.ayahA}
                </button>
                <button type="button" className="icon-btn" onClick={() => props.onOpenVerse(compareSurah, match.ayahB)}>
                  Buka {compareSurah}:{match.ayahB}
                </button>
              </div>
              <PairTexts textA={match.textA} trA={match.trA} textB={match.textB} trB={match.trB} shownText={props.shownText} />
            </div>
          ))}
        </>
      )}
    </section>
  );
}

/** A percentage of the live comparison, with what it means for a learner under it. */
function MeasureBox({ measure, value, main = false }: { measure: RelationMeasure; value: number; main?: boolean }) {
  return (
    <div className={main ? "kv-box quran-score-box" : "kv-box"}>
      <div className="kv-label">{measure.label}</div>
      <div className={main ? "kv-value quran-score-big" : "kv-value"}>{value}%</div>
      <div className="quran-muted quran-small">{measure.meaning}</div>
    </div>
  );
}

/** The name the analysis card shows: the relation node's, else the index entry's. */
export function relationsTitleName(node: SurahRelationNode | undefined, entry: SurahIndexEntry | undefined): string {
  return node?.surahName ?? entry?.surahName ?? "";
}
