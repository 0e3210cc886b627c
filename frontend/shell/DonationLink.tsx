import { ExternalLink, Heart } from "lucide-react";
import type { CSSProperties } from "react";
import { donationUrl } from "./buildSettings";

interface DonationLinkProps {
  label: string;
  title?: string;
  style?: CSSProperties;
}

/** Opens the donation page in a new context that gets neither this page nor a referrer; nothing when the build names no page. */
export function DonationLink({ label, title, style }: DonationLinkProps) {
  if (donationUrl === null) return null;
  return (
    <a
      className="icon-btn"
      href={donationUrl}
      target="_blank"
      rel="noopener noreferrer"
      title={title}
      style={{
        padding: "9px 14px",
        fontSize: 12.5,
        borderColor: "rgba(217, 119, 6, 0.45)",
        background: "var(--accent-gold-soft)",
        color: "var(--accent-gold)",
        ...style,
      }}
    >
      <Heart size={14} />
      {label}
      <ExternalLink size={12} />
    </a>
  );
}
