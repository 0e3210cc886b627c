// Injected by the build from ORVANTA_CONTACT_EMAIL and ORVANTA_DONATION_URL (README: "Contact and donation").
declare const __ORVANTA_CONTACT_EMAIL__: string;
declare const __ORVANTA_DONATION_URL__: string;

/** The builder credit shown in both dialogs. */
export const builderCredit = "Dibangun oleh Brennick";

/** The address corrections go to, or null when the build names none: the dialogs then leave the line out. */
export const contactEmail: string | null = __ORVANTA_CONTACT_EMAIL__ || null;

/** The donation page, or null when the build names none: the dialogs then offer no donation link. */
export const donationUrl: string | null = __ORVANTA_DONATION_URL__ || null;

/** The donation service as the links name it: the page's host name. */
export const donationServiceName: string = donationUrl ? new URL(donationUrl).hostname.replace(/^www\./, "") : "";

/** The page's address as the about dialog shows it, without the scheme. */
export const donationUrlLabel: string = (donationUrl ?? "").replace(/^[a-z]+:\/\//i, "").replace(/\/$/, "");
