/** Weights 1 + ln(count), scaled to unit length; same keys in the same order. */
export function logNormalizeCounts<K>(counts: ReadonlyMap<K, number>): Map<K, number> {
  const weights = new Map<K, number>();
  let sumOfSquares = 0;
  for (const [key, count] of counts) {
    const weight = 1 + Math.log(count);
    weights.set(key, weight);
    sumOfSquares += weight * weight;
  }
  const norm = Math.sqrt(sumOfSquares);
  for (const [key, weight] of weights) weights.set(key, weight / norm);
  return weights;
}

/** Dot product over the keys both maps hold, walking the smaller one. */
export function sparseDot<K>(a: ReadonlyMap<K, number>, b: ReadonlyMap<K, number>): number {
  const [walked, probed] = b.size < a.size ? [b, a] : [a, b];
  let sum = 0;
  for (const [key, weight] of walked) {
    const other = probed.get(key);
    if (other !== undefined) sum += weight * other;
  }
  return sum;
}

/** Cosine of two equally long lists; 0 when either is all zeros. */
export function denseCosine(a: readonly number[], b: readonly number[]): number {
  let dot = 0;
  let squaresA = 0;
  let squaresB = 0;
  for (let i = 0; i < a.length; i += 1) {
    dot += a[i] * b[i];
    squaresA += a[i] * a[i];
    squaresB += b[i] * b[i];
  }
  const normProduct = Math.sqrt(squaresA) * Math.sqrt(squaresB);
  return normProduct === 0 ? 0 : dot / normProduct;
}
